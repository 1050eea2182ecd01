#pragma once

#include <vector>

#include "engine/math/color.h"

namespace Engine {

class Reader;
template <class T>
struct Codec;

/// A colour that changes from time 0 to 1. Keys are in order of time; without any it is white.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys{{Colors::White, 0}, {Colors::White, 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    Color Evaluate(float time) const;
};

/// One colour, or a list of them at even steps.
template <>
struct Codec<Gradient> {
    static void Read(Gradient& gradient, const Reader& reader);
};

} // namespace Engine
