/*
 * Looks layer names up in the project's table, where a name's position is both its layer number
 * and its bit in a mask. LayerMask::Of skips unknown names, while content that uses one is
 * reported through the reader.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/content/project.h"
#include "engine/content/reader.h"

namespace Engine {

int Layers::Find(std::string_view name) {
    const auto& names = Project::Current().layers;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Names at positions 0 and 3 give 1 | 8 = 9.
        if (const int layer = Layers::Find(name); layer >= 0) mask.bits |= 1u << layer;
    }
    return mask;
}

int ReadLayer(const Reader& reader) {
    const int layer = Layers::Find(reader.Text());
    if (layer < 0) reader.Fail("there is no layer \"" + reader.Text() + "\"");
    return layer;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Reader& reader) {
    if (reader.isText() && reader.Text() == "All") {
        mask = LayerMask::All();
        return;
    }
    // The list replaces what the mask held before, so an empty list gives an empty mask.
    mask = {};
    for (const Reader& name : reader.Elements()) mask.bits |= 1u << ReadLayer(name);
}

} // namespace Engine
