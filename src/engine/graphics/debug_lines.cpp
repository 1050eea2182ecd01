/*
 * Gathers coloured line segments in one list. Gizmo shapes are broken into lines, which pass
 * through the matrix before they are stored, and ageing the list drops those whose time is up.
 */
#include "engine/graphics/debug_lines.h"

namespace Engine {

void DebugLines::Draw(const Vector3& from, const Vector3& to, Color color, float duration) {
    _lines.push_back({from, to, color, duration});
}

void DebugLines::DrawGizmoLine(const Vector3& from, const Vector3& to) {
    // A w of 1 lets the matrix's translation count.
    Draw(gizmoMatrix * Vector4(from, 1), gizmoMatrix * Vector4(to, 1), gizmoColor);
}

void DebugLines::DrawGizmoCube(const Vector3& center, const Vector3& size) {
    // Bits 0, 1 and 2 choose the side on x, y and z: 5 gives (0.5, -0.5, 0.5) times the size.
    const auto corner = [&](int bits) { return center + (Vector3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size; };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // Starting only where the axis's bit is clear draws each of the 12 edges once.
            if (!(from & axis)) DrawGizmoLine(corner(from), corner(from | axis));
        }
    }
}

void DebugLines::DrawGizmoSphere(const Vector3& center, float radius) {
    constexpr int Sides = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int side) {
            Vector3 result = center;
            result[axis] += radius * std::cos(2 * Math::Pi * float(side) / Sides);
            result[(axis + 1) % 3] += radius * std::sin(2 * Math::Pi * float(side) / Sides);
            return result;
        };
        for (int side = 0; side < Sides; ++side) DrawGizmoLine(point(side), point(side + 1));
    }
}

void DebugLines::Age(float seconds) {
    for (Line& line : _lines) line.duration -= seconds;
    std::erase_if(_lines, [](const Line& line) { return !(line.duration > 0); });
}

} // namespace Engine
