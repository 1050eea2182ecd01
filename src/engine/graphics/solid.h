#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Engine {

class Reader;

using NamedColors = std::map<std::string, Color>;

template <class T>
struct Codec;

/// {"name": "#rrggbb", ...}
template <>
struct Codec<NamedColors> {
    static void Read(NamedColors& colors, const Reader& reader);
};

/// A colour of a model, which may have a name by which it can be replaced.
struct Paint {
    std::string name;
    Color color = Colors::White;
    /// Below 1 it darkens the colour, above 1 it pales it.
    float shade = 1;

    Color Resolve(const NamedColors& replacements) const;
};

/// How a part of a model looks. What it leaves unset comes from the group around it.
struct Finish {
    std::optional<Paint> paint;
    std::optional<float> gloss;
    std::optional<float> glow;
    std::optional<bool> castsShadow;
    Ref<Material> material;

    void Inherit(const Finish& outer);
};

/// One shape of a model, in its place.
struct Solid {
    std::shared_ptr<const Mesh> shape;
    Matrix4 matrix{1};
    Finish finish;

    /// Adds it, painted, to a model's mesh.
    void AppendTo(Mesh& mesh, const NamedColors& replacements) const;
    Color color(const NamedColors& replacements) const { return finish.paint.value_or(Paint{}).Resolve(replacements); }
};

Bounds BoundsOf(std::span<const Solid> solids);

} // namespace Engine
