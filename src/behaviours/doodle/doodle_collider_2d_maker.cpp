/*
 * Extends the plain stroke with a collider radius, reversal and shortening. The inherited _points
 * and the flat copy _positions hold the whole stroke, while _tempPoints and the line's own
 * positions may hold a cut of it. Disappear therefore reads the first two and writes the others,
 * and can be called again with a new distance.
 */
#include "behaviours/doodle/doodle_collider_2d_maker.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics2d/collider_2d.h"
#include "utils/paths.h"

namespace Quillmoor {
using namespace Engine;

void DoodleDrawnMesh::AddPoint(const Vector3& point) {
    if (_isDeleted || !_line) return;
    _tempPoints.emplace_back(point);
    _positions.push_back(point);
    TouchEvent::AddPoint(point);
}

void DoodleDrawnMesh::SetLine(LineRenderer& line) {
    TouchEvent::SetLine(line);
    // GetTouchEvent sets the radius before there is a collider, so it is only stored then. It
    // reaches the collider here, once the base call has added one.
    SetColliderRadius(_colliderEdgeRadius);
}

void DoodleDrawnMesh::SetColliderRadius(float radius) {
    _colliderEdgeRadius = radius;
    if (_collider) _collider->edgeRadius = radius;
}

void DoodleDrawnMesh::Reverse() {
    if (_isDeleted || !_line) return;
    std::ranges::reverse(_points);
    std::ranges::reverse(_tempPoints);
    _positions.clear();
    for (const Vector2& point : _points) _positions.emplace_back(point, 0);
    _line->positions = _positions;
    ShapeCollider(_points);
}

bool DoodleDrawnMesh::Disappear(float distance) {
    if (_isDeleted || !_line) return true;
    const auto end = Utils::TryGetPositionAtDistance(_points, std::max(distance, 0.0f), true);
    if (!end) return true;
    // Cut from the whole stroke, so that a shorter distance after a longer one shows more of it again.
    const size_t kept = static_cast<size_t>(end.segmentIndex) + 1;
    // A segmentIndex of 2 gives kept = 3: the first three points stay and the third is moved to
    // the cut.
    _tempPoints.assign(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(kept));
    _tempPoints.back() = end.position;
    _line->positions.assign(_positions.begin(), _positions.begin() + static_cast<std::ptrdiff_t>(kept));
    _line->positions.back() = {end.position, 0};
    ShapeCollider(_tempPoints);
    return false;
}

void DoodleCollider2DMaker::Describe(Fields<DoodleCollider2DMaker>& fields) {
    fields.Inherit<DoodleManager<DrawnMesh>>();
    fields.Add("_lineColliderEdgeRadius", &DoodleCollider2DMaker::_lineColliderEdgeRadius);
}

std::shared_ptr<DoodleDrawnMesh> DoodleCollider2DMaker::GetTouchEvent() {
    auto stroke = std::make_shared<DrawnMesh>();
    stroke->SetColliderRadius(_lineColliderEdgeRadius);
    return stroke;
}

} // namespace Quillmoor
