/*
 * Builds a flat strip along a list of points, anew at each submission because its sides depend on
 * where the eye is. Path() gives the points in world space, and both the bounds and the mesh are
 * made from it. Submit() adds two vertices a point and two triangles a segment.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/content/fields.h"
#include "engine/graphics/view_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("positions", &LineRenderer::positions);
    fields.Add("usesWorldSpace", &LineRenderer::usesWorldSpace);
    fields.Add("loops", &LineRenderer::loops);
    fields.Add("width", &LineRenderer::width);
    fields.Add("gradient", &LineRenderer::gradient);
}

std::vector<Vector3> LineRenderer::Path() const {
    std::vector<Vector3> path;
    for (const Vector3& position : positions) {
        const Vector3 point = usesWorldSpace ? position : transform().TransformPoint(position);
        // Only neighbours are compared, so a path may cross itself. A repeat would make a segment
        // without direction, from which Submit() could find no side.
        if (path.empty() || point != path.back()) path.push_back(point);
    }
    if (loops && path.size() > 2 && path.front() != path.back()) path.push_back(path.front());
    return path;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> path = Path();
    if (path.empty()) return {transform().position()};
    Bounds bounds{path.front()};
    for (const Vector3& point : path) bounds.Include(point);
    return {bounds.center, bounds.size + width};
}

void LineRenderer::Submit(ViewBuilder& view) {
    const std::vector<Vector3> path = Path();
    if (path.size() < 2) return;
    const size_t last = path.size() - 1;
    const bool isClosed = path.front() == path.back();
    float length = 0;
    for (size_t i = 0; i < last; ++i) length += glm::distance(path[i], path[i + 1]);

    const Viewpoint& eye = view.viewpoint();
    Mesh& mesh = view.MakeMesh();
    float covered = 0;
    for (size_t i = 0; i <= last; ++i) {
        const Vector3 toEye = eye.isOrthographic ? -eye.forward() : eye.position - path[i];
        const auto sideOf = [&](size_t segment) {
            return Math::Normalized(glm::cross(path[segment + 1] - path[segment], toEye));
        };
        // A closed path repeats its first point at the end, so both ends bend across the seam:
        // with segments 0 to 3, the first point takes 3 as the one before and the last takes 0 as
        // the one after.
        const Vector3 before = sideOf(i > 0 ? i - 1 : isClosed ? last - 1 : 0);
        const Vector3 after = sideOf(i < last ? i : isClosed ? 0 : last - 1);
        // A mitre keeps the width through a bend; a sharp one is cut short.
        const Vector3 mitre = Math::Normalized(before + after);
        // In a right-angled bend the dot is about 0.71, so a width of 0.1 reaches 0.07 to each
        // side, not 0.05. The floor of 0.5 limits that reach to the full width.
        const Vector3 side = mitre * (width / 2 / std::max(glm::dot(mitre, after), 0.5f));

        if (i > 0) covered += glm::distance(path[i - 1], path[i]);
        const float along = covered / length;
        mesh.geometry.vertices.push_back({path[i] - side, toEye, {along, 0}, gradient.Evaluate(along)});
        mesh.geometry.vertices.push_back({path[i] + side, toEye, {along, 1}, gradient.Evaluate(along)});
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1, so at i = 1 the triangles are 0 1 2 and 1 3 2.
        const auto first = uint32_t(2 * i - 2);
        mesh.geometry.AddTriangle(first, first + 1, first + 2);
        mesh.geometry.AddTriangle(first + 1, first + 3, first + 2);
    }
    mesh.bounds = mesh.geometry.bounds();
    view.Add({.mesh = &mesh, .look = FlatLook(), .sortingOrder = sortingOrder});
}

} // namespace Engine
