/*
 * Breaks wire shapes into line segments and hands them to the shared `DebugLines`. The gizmo
 * functions depend on that object's current matrix, while those in `CustomDebug` pass a colour and
 * a duration with each line. Loops are built from the open polyline plus a closing segment, or by
 * wrapping the index.
 */
#include "utils/debug_drawing.h"

#include <array>
#include <utility>

#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/scene/transform.h"
#include "utils/bounds.h"

namespace Utils {
using namespace Engine;

namespace {

void DrawGizmo(const Vector3& from, const Vector3& to) { Shared<DebugLines>().DrawGizmoLine(from, to); }

} // namespace

void DrawWireCube(const Bounds& bounds, const Transform& transform) {
    // Neighbours in this order differ in one bit, 7 to 6 to 2 to 3 and back to 7, so the loop
    // follows the edges of the face and not its diagonals.
    constexpr std::array BottomCorners{7, 6, 2, 3};
    constexpr int LowSideOnY = 2;
    std::array<Vector3, 4> bottom;
    std::array<Vector3, 4> top;
    for (std::size_t i = 0; i < BottomCorners.size(); ++i) {
        bottom[i] = transform.TransformPoint(GetCorner(bounds, BottomCorners[i]));
        // Clearing the y bit gives the corner straight above: 7 becomes 5, with the same x and z.
        top[i] = transform.TransformPoint(GetCorner(bounds, BottomCorners[i] & ~LowSideOnY));
    }
    DrawWireFrame(bottom);
    DrawWireFrame(top);
    for (std::size_t i = 0; i < bottom.size(); ++i) DrawGizmo(bottom[i], top[i]);
}

void DrawGizmosWireCubeWithRotate(const Vector3& center, const Quaternion& rotation, const Vector3& size) {
    DebugLines& lines = Shared<DebugLines>();
    // The new matrix replaces the current one instead of multiplying it, so the pose is not
    // relative to it. The old one is put back so that later gizmos keep it.
    const Matrix4 saved = std::exchange(lines.gizmoMatrix, Math::Compose(center, rotation, size));
    lines.DrawGizmoCube({}, Vector3(1));
    lines.gizmoMatrix = saved;
}

void DrawWireFrame(std::span<const Vector3> points) {
    DrawLineGizmos(points);
    // `back` and `front` need at least one point.
    if (!points.empty()) DrawGizmo(points.back(), points.front());
}

void DrawLineGizmos(std::span<const Vector3> points) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawGizmo(points[i - 1], points[i]);
}

void DrawLineGizmos(std::span<const Vector2> points) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawGizmo({points[i - 1], 0}, {points[i], 0});
}

void DrawGizmosCross(const Bounds& bounds) {
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    DrawGizmo(min, max);
    // This one runs against the first on y alone, so the two cross at the box's centre.
    DrawGizmo({min.x, max.y, min.z}, {max.x, min.y, max.z});
}

void DrawGizmosPoint(const Vector3& point, float extents) {
    for (const Vector3& axis : {Axis::Up, Axis::Right, Axis::Forward}) {
        DrawGizmo(point - axis * extents, point + axis * extents);
    }
}

void CustomDebug::DrawLines(const Color& color, float duration, std::span<const Vector3> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first: of four points, index 3 connects to 0.
        // With no points the loop body, and so the modulo by zero, is not reached.
        Shared<DebugLines>().Draw(points[i], points[(i + 1) % points.size()], color, duration);
    }
}

void CustomDebug::DrawCross(const Vector3& center, const Vector3& size, const Color& color, float duration) {
    for (const Vector3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        // The product keeps one component of the size, and halving it makes `size` the full length
        // of each line.
        const Vector3 reach = axis * size / 2.0f;
        Shared<DebugLines>().Draw(center - reach, center + reach, color, duration);
    }
}

void CustomDebug::DrawOctahedron(const Vector3& position, float size, const Color& color, float duration) {
    // Corners at reach r on two axes are r * sqrt(2) apart, so an edge of 2 needs a reach of about
    // 1.414.
    const float reach = size / std::numbers::sqrt2_v<float>;
    // Its twelve edges form one square in each of the three planes.
    for (const auto& [u, v] :
         {std::pair{Axis::Right, Axis::Up}, {Axis::Up, Axis::Forward}, {Axis::Forward, Axis::Right}}) {
        DrawLines(color, duration,
                  std::array{position + u * reach, position + v * reach, position - u * reach, position - v * reach});
    }
}

} // namespace Utils
