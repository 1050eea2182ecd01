#pragma once

#include <list>

#include "engine/content/reader.h"
#include "engine/graphics/material.h"
#include "engine/graphics/solid.h"

namespace Engine {

/// A model, or one named piece of it: solids that move as one.
class ModelPiece {
public:
    struct Section {
        std::shared_ptr<Mesh> mesh;
        size_t slot = 0;
        bool isTransparent = false;
    };

    ModelPiece() = default;
    explicit ModelPiece(std::vector<Solid> solids);

    const std::vector<Solid>& solids() const { return _solids; }
    const Bounds& bounds() const { return _bounds; }
    /// The corners of all its triangles.
    std::vector<Vector3> points() const;
    /// By slot. The first is the default material.
    const std::vector<Ref<Material>>& materials() const { return _materials; }

    /// The solids merged, with some named colours replaced. Made on first use, and shared from then on.
    const std::vector<Section>& Merged(NamedColors replacements) const;

private:
    struct Variant {
        NamedColors replacements;
        std::vector<Section> sections;
    };

    std::vector<Solid> _solids;
    Bounds _bounds;
    std::vector<Ref<Material>> _materials{Material::Default()};
    mutable std::list<Variant> _variants;
};

/// Shapes composed in a content file; docs/graphics.md has the format.
class Model final : public Asset {
public:
    static void Describe(Fields<Model>& fields);

    const ModelPiece& whole() const { return _whole; }
    /// The whole for an empty name, and null for an unknown one.
    const ModelPiece* FindPiece(const std::string& name) const;
    const NamedColors& colors() const { return _colors; }
    /// False while its file is being read.
    bool isComplete() const { return _isComplete; }

    /// A value that is read later, once the fields that it depends on are known.
    struct Postponed {
        std::optional<Reader> reader;
    };

private:
    void OnLoad() override;

    Ref<Model> _palette;
    NamedColors _colors;
    Postponed _colorsSource;
    Postponed _piecesSource;
    Postponed _partsSource;
    std::map<std::string, ModelPiece> _pieces;
    ModelPiece _whole;
    bool _isComplete = false;
};

} // namespace Engine
