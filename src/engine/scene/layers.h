#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

class Reader;
template <class T>
struct Codec;

/// The layers named in "project.json".
namespace Layers {

inline constexpr int Count = 32;

/// -1 for a name that is not in the table.
int Find(std::string_view name);

} // namespace Layers

/// A set of layers. Content spells it as a list of names, or "All".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Unknown names are left out.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < Layers::Count && (bits >> layer & 1) != 0; }

    friend bool operator==(LayerMask, LayerMask) = default;
};

/// The number of a layer that content names.
int ReadLayer(const Reader& reader);

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Reader& reader);
};

} // namespace Engine
