#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace Engine {

/// Lines for tools and tests to read; the game does not show them. Reach it through `Shared<DebugLines>()`.
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        /// Seconds left.
        float duration = 0;
    };

    /// Stays for `duration` seconds, and at least until the next frame begins.
    void Draw(const Vector3& from, const Vector3& to, Color color, float duration = 0);

    /// Gizmos last one frame, and take `gizmoColor` and `gizmoMatrix`.
    void DrawGizmoLine(const Vector3& from, const Vector3& to);
    void DrawGizmoCube(const Vector3& center, const Vector3& size);
    void DrawGizmoSphere(const Vector3& center, float radius);

    /// In the order they were drawn.
    const std::vector<Line>& lines() const { return _lines; }
    void Age(float seconds);

    Color gizmoColor = Colors::White;
    Matrix4 gizmoMatrix{1};

private:
    std::vector<Line> _lines;
};

} // namespace Engine
