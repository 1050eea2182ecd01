/*
 * Reads insets from content; a list of two serves both corners, so [8, 4] gives 8, 4, 8, 4.
 */
#include "engine/ui/alignment.h"

#include "engine/content/fields.h"

namespace Engine {

void Codec<Insets>::Read(Insets& insets, const Reader& reader) {
    const bool isPair = reader.isList() && reader.Elements().size() == 2;
    const Vector4 sides = isPair ? Vector4(ReadAs<Vector2>(reader), ReadAs<Vector2>(reader)) : ReadAs<Vector4>(reader);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

} // namespace Engine
