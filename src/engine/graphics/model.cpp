/*
 * Reads models in dependency order and merges their solids into meshes by material and
 * transparency. Describe() only sets aside the readers of colours, pieces and parts; OnLoad() then
 * works through them, handing this model along so that what is already read is at hand. Each
 * resulting ModelPiece collects its materials and bounds at once, but merges its meshes only when
 * asked, once for each set of replaced colours.
 */
#include "engine/graphics/model.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/part_reader.h"

namespace Engine {

template <>
struct Codec<Model::Postponed> {
    static void Read(Model::Postponed& value, const Reader& reader) { value.reader = reader; }
};

ModelPiece::ModelPiece(std::vector<Solid> solids) : _solids(std::move(solids)) {
    for (const Solid& solid : _solids) {
        const Ref<Material> material = solid.finish.material;
        if (material && std::ranges::find(_materials, material) == _materials.end()) _materials.push_back(material);
    }
    _bounds = BoundsOf(_solids);
}

std::vector<Vector3> ModelPiece::points() const {
    std::vector<Vector3> points;
    for (const Solid& solid : _solids) {
        for (const Vertex& vertex : solid.shape->geometry.vertices)
            points.emplace_back(solid.matrix * Vector4(vertex.position, 1));
    }
    return points;
}

const std::vector<ModelPiece::Section>& ModelPiece::Merged(NamedColors replacements) const {
    // Replacements that no solid's paint names are dropped, so that sets which differ only in
    // those share one variant.
    std::erase_if(replacements, [&](const auto& entry) {
        return std::ranges::none_of(
            _solids, [&](const Solid& solid) { return solid.finish.paint && solid.finish.paint->name == entry.first; });
    });
    const auto known = std::ranges::find(_variants, replacements, &Variant::replacements);
    if (known != _variants.end()) return known->sections;

    std::vector<Section> sections;
    for (const Solid& solid : _solids) {
        // A solid without a material is not found, which gives the count of materials; the
        // remainder turns that into slot 0, the default: 3 % 3 = 0.
        const size_t slot =
            size_t(std::ranges::find(_materials, solid.finish.material) - _materials.begin()) % _materials.size();
        // Judged after replacement, so a colour replaced by one with an alpha of 0.5 moves its
        // solids to a separate section of the same slot.
        const bool isTransparent = solid.color(replacements).a < 1;
        auto section = std::ranges::find_if(
            sections, [&](const Section& each) { return each.slot == slot && each.isTransparent == isTransparent; });
        if (section == sections.end())
            section = sections.insert(section, {std::make_shared<Mesh>(), slot, isTransparent});
        solid.AppendTo(*section->mesh, replacements);
    }
    for (const Section& section : sections) section.mesh->bounds = section.mesh->geometry.bounds();
    // The variants are in a list, so references returned earlier stay valid as more are added.
    return _variants.emplace_back(Variant{std::move(replacements), std::move(sections)}).sections;
}

void Model::Describe(Fields<Model>& fields) {
    fields.Add("palette", &Model::_palette);
    fields.Add("colors", &Model::_colorsSource);
    fields.Add("pieces", &Model::_piecesSource);
    fields.Add("parts", &Model::_partsSource);
}

void Model::OnLoad() {
    // The palette's colours go in first, so that the model's own replace those of the same name.
    if (_palette) _colors = _palette->colors();
    // The exchange empties the source, so the reader is not kept after loading.
    if (const auto colors = std::exchange(_colorsSource.reader, {})) {
        for (const Reader& each : colors->Members()) _colors[each.key()] = ReadPaint(each, *this).Resolve({});
    }
    if (const auto pieces = std::exchange(_piecesSource.reader, {})) {
        for (const Reader& each : pieces->Members()) _pieces.emplace(each.key(), ReadParts(each, *this));
    }
    if (const auto parts = std::exchange(_partsSource.reader, {})) _whole = ModelPiece(ReadParts(*parts, *this));
    // Set last, so a model whose reading throws stays incomplete.
    _isComplete = true;
}

const ModelPiece* Model::FindPiece(const std::string& name) const {
    if (name.empty()) return &_whole;
    const auto found = _pieces.find(name);
    return found == _pieces.end() ? nullptr : &found->second;
}

} // namespace Engine
