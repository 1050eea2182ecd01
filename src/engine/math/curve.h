#pragma once

#include <vector>

namespace Engine {

/// A function of time through keys joined by cubic Hermite pieces; it holds its end values outside them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Slopes in value per unit of time. An infinite one makes a step.
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace Engine
