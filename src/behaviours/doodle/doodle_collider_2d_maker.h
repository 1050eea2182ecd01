#pragma once

#include "behaviours/doodle/doodle_manager.h"

namespace Quillmoor {

/// A stroke whose collider has a thickness, and which can be reversed and shortened from its end.
class DoodleDrawnMesh final : public DoodleManagerBase::TouchEvent {
public:
    void AddPoint(const Engine::Vector3& point) override;
    void SetLine(Engine::LineRenderer& line) override;

    /// Half the collider's thickness.
    void SetColliderRadius(float radius);
    /// Turns the stroke round; the line lies flat at z 0 from then on.
    void Reverse();
    /// Shows the stroke less `distance` from its end, always measured on the whole stroke. True when the distance
    /// reaches past its start, and then nothing changes.
    bool Disappear(float distance);

private:
    /// The points that the shortened stroke keeps.
    std::vector<Engine::Vector2> _tempPoints;
    /// The whole stroke's line, which a shortened line is cut from.
    std::vector<Engine::Vector3> _positions;
    float _colliderEdgeRadius = 0;
};

/// Draws strokes whose colliders are thick enough to roll things along.
class DoodleCollider2DMaker final : public DoodleManager<DoodleDrawnMesh> {
public:
    using DrawnMesh = DoodleDrawnMesh;

    static void Describe(Engine::Fields<DoodleCollider2DMaker>& fields);

protected:
    std::shared_ptr<DrawnMesh> GetTouchEvent() override;

private:
    float _lineColliderEdgeRadius = 0.1f;
};

} // namespace Quillmoor
