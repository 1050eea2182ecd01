/*
 * Evaluates colour and alpha as two separate tracks of keys through one shared interpolation, and
 * reads a gradient from a single colour or an evenly spaced list.
 */
#include "engine/graphics/gradient.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {
namespace {

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::*value, float time, Value fallback) {
    if (keys.empty()) return fallback;
    // The first key strictly later than `time`, so the key before it is never at the same time.
    // Where two keys share a time, the later one holds from there on, which makes a hard step.
    const auto after = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    if (after == keys.begin()) return keys.front().*value;
    if (after == keys.end()) return keys.back().*value;
    const Key& before = *(after - 1);
    return Math::Lerp(before.*value, (*after).*value, Math::InverseLerp(before.time, after->time, time));
}

} // namespace

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time, Colors::White)
        .WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}

void Codec<Gradient>::Read(Gradient& gradient, const Reader& reader) {
    // A single colour is doubled, which keeps `size() - 1` below from being zero.
    auto colors = reader.isText() ? std::vector(2, ReadAs<Color>(reader)) : ReadAs<std::vector<Color>>(reader);
    if (colors.size() < 2) reader.Fail("expected a colour, or a list of two or more");
    gradient = {{}, {}};
    for (size_t i = 0; i < colors.size(); ++i) {
        // Three colours land at 0, 0.5 and 1.
        const float time = float(i) / float(colors.size() - 1);
        gradient.colorKeys.push_back({colors[i].WithAlpha(1), time});
        gradient.alphaKeys.push_back({colors[i].a, time});
    }
}

} // namespace Engine
