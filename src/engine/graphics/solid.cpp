/*
 * Paints the placed shapes of a model and merges them into one mesh. A part's finish is first
 * filled in from the groups around it, then its paint is resolved against the replacement colours
 * and written into the vertices copied from its shape. Shadow geometry is appended separately, so
 * a part can be seen without casting.
 */
#include "engine/graphics/solid.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {
namespace {

constexpr float DefaultGloss = 0.25f;

/// Specks and decals cost triangles and add nothing to a shadow.
bool IsWorthAShadow(const Vector3& size) { return std::max({size.x, size.y, size.z}) > 0.14f && size.y > 0.025f; }

} // namespace

void Codec<NamedColors>::Read(NamedColors& colors, const Reader& reader) {
    for (const Reader& each : reader.Members()) colors[each.key()] = ReadAs<Color>(each);
}

Color Paint::Resolve(const NamedColors& replacements) const {
    const auto found = replacements.find(name);
    const Color base = found == replacements.end() ? color : found->second;
    // A shade of 0.75 goes a quarter of the way to black, 1.25 a quarter of the way to white. The
    // target takes the base's alpha, so shading leaves transparency as it was.
    return Math::Lerp(base, (shade < 1 ? Colors::Black : Colors::White).WithAlpha(base.a), std::abs(shade - 1));
}

void Finish::Inherit(const Finish& outer) {
    // What is set stays, so the nearest group must be inherited from first, then those further
    // out.
    if (!paint) paint = outer.paint;
    if (!gloss) gloss = outer.gloss;
    if (!glow) glow = outer.glow;
    if (!castsShadow) castsShadow = outer.castsShadow;
    if (!material) material = outer.material;
}

void Solid::AppendTo(Mesh& mesh, const NamedColors& replacements) const {
    const Color32 painted = color(replacements);
    mesh.geometry.Append(shape->geometry, matrix);
    // The shape's vertices were just appended at the end, so earlier parts keep their paint.
    for (Vertex& vertex : std::span(mesh.geometry.vertices).last(shape->geometry.vertices.size())) {
        vertex.color = painted;
        vertex.gloss = Color32::Byte(finish.gloss.value_or(DefaultGloss));
        vertex.glow = Color32::Byte(finish.glow.value_or(0));
    }
    // An explicit setting wins. Otherwise the size counts as placed: a plate scaled to 1 x 0.02 x
    // 1 is too flat to cast.
    if (finish.castsShadow.value_or(painted.a == 255 && IsWorthAShadow(shape->bounds.Transformed(matrix).size))) {
        mesh.shadow.Append(shape->shadow, matrix);
    }
}

Bounds BoundsOf(std::span<const Solid> solids) {
    Vector3 min(Math::Infinity), max(-Math::Infinity);
    for (const Solid& solid : solids) {
        for (const Vertex& vertex : solid.shape->geometry.vertices) {
            const Vector3 point = solid.matrix * Vector4(vertex.position, 1);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // Without a vertex the minimum is still above the maximum, which yields empty bounds.
    return min.x <= max.x ? Bounds::FromMinMax(min, max) : Bounds{};
}

} // namespace Engine
