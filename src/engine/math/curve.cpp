/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes;
 * the search relies on the order that the constructor establishes.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key later than `time`. Of keys that share a time the last one therefore counts,
    // and `span` below is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == _keys.end() || std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - u * span * next->inTangent);
}

} // namespace Engine
