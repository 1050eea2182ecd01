/*
 * Turns drags into strokes, one for each pointer id. Beginning a drag copies the line template and
 * files a new stroke in _touching; later hits go to that stroke, which lengthens its line and
 * reshapes its collider. Ending the drag moves the stroke to _touched, where DeleteAll finds it.
 * Ids without a stroke in progress are ignored, so without a template a whole drag does nothing.
 */
#include "behaviours/doodle/doodle_manager.h"

#include "behaviours/doodle/doodle_collider_2d_maker.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void DoodleManagerBase::TouchEvent::AddPoint(const Vector3& point) {
    if (_isDeleted || !_line) return;
    _points.emplace_back(point);
    _line->positions.push_back(point);
    ShapeCollider(_points);
}

void DoodleManagerBase::TouchEvent::SetLine(LineRenderer& line) {
    if (_isDeleted) return;
    _line = line;
    _collider = line.gameObject().Add<EdgeCollider2D>();
}

void DoodleManagerBase::TouchEvent::Delete() {
    // Set before the early return, so that a stroke deleted before it has a line refuses one
    // later.
    _isDeleted = true;
    if (!_line || !_collider) return;
    const Ref<SceneObject> object = _line->gameObject();
    _line = nullptr;
    _collider = nullptr;
    Destroy(object);
}

void DoodleManagerBase::TouchEvent::ShapeCollider(std::span<const Vector2> points) const {
    if (!_collider) return;
    // The collider's points are its object's own; the stroke's are the world's.
    const Transform& frame = _collider->transform();
    // Each point gets the object's own z, so that the object's depth cannot shift the result. With
    // an unturned, unscaled object at (2, 0, 5), the world point (3, 1) becomes (1, 1).
    const float depth = frame.position().z;
    _collider->points.clear();
    for (const Vector2& point : points) _collider->points.emplace_back(frame.InverseTransformPoint({point, depth}));
}

template <class T>
void DoodleManager<T>::Describe(Fields<DoodleManager>& fields) {
    fields.Add("_linePrefab", &DoodleManager::_linePrefab);
    fields.Add("_lineParent", &DoodleManager::_lineParent);
    fields.Add("_onBeginPoint", &DoodleManager::_onBeginPoint);
    fields.Add("_onEndPoint", &DoodleManager::_onEndPoint);
    fields.Method("DeleteAll", &DoodleManager::DeleteAll);
}

namespace {

/// Where the pointer's ray met the drawing surface; nothing when it has left it.
std::optional<Vector3> HitPoint(const PointerHit& hit) {
    return hit.object ? std::optional(hit.worldPosition) : std::nullopt;
}

} // namespace

template <class T>
void DoodleManager<T>::OnBeginDrag(const PointerEvent& pointer) {
    if (!BeginPoint(pointer.pointerId)) return;
    // The press comes first, so that the stroke starts where the pointer went down and not where
    // the drag was noticed. A press or a current position off the surface adds no point.
    if (const auto press = HitPoint(pointer.pressHit)) AddPoint(pointer.pointerId, *press);
    if (const auto current = HitPoint(pointer.hit)) AddPoint(pointer.pointerId, *current);
}

template <class T>
void DoodleManager<T>::OnDrag(const PointerEvent& pointer) {
    if (const auto current = HitPoint(pointer.hit)) AddPoint(pointer.pointerId, *current);
}

template <class T>
void DoodleManager<T>::OnEndDrag(const PointerEvent& pointer) {
    if (const auto current = HitPoint(pointer.hit)) AddPoint(pointer.pointerId, *current);
    EndPoint(pointer.pointerId);
}

template <class T>
bool DoodleManager<T>::BeginPoint(int pointerId) {
    if (_touching.contains(pointerId) || !_linePrefab) return false;
    const Ref<LineRenderer> line = Instantiate(_linePrefab, _lineParent);
    // Points that came with the template would otherwise lead the line but be absent from the
    // stroke and its collider.
    line->positions.clear();
    std::shared_ptr<T> stroke = GetTouchEvent();
    stroke->SetLine(*line);
    // Filed before the event is raised, so that a listener can already get the line from
    // GetDrawingLine.
    _touching.emplace(pointerId, std::move(stroke));
    _onBeginPoint(pointerId);
    return true;
}

template <class T>
void DoodleManager<T>::AddPoint(int pointerId, const Vector3& point) {
    if (const auto found = _touching.find(pointerId); found != _touching.end()) found->second->AddPoint(point);
}

template <class T>
void DoodleManager<T>::EndPoint(int pointerId) {
    const auto found = _touching.find(pointerId);
    if (found == _touching.end()) return;
    // This copy keeps the stroke alive through the erase, and through the event even if a listener
    // calls DeleteAll.
    const std::shared_ptr<T> stroke = found->second;
    _touching.erase(found);
    _touched.push_back(stroke);
    _onEndPoint(pointerId, *stroke);
}

template <class T>
Ref<LineRenderer> DoodleManager<T>::GetDrawingLine(int pointerId) const {
    const auto found = _touching.find(pointerId);
    return found == _touching.end() ? nullptr : found->second->line();
}

template <class T>
void DoodleManager<T>::DeleteAll() {
    // The list is emptied before the first stroke is deleted. Strokes that are also held elsewhere
    // live on, marked as deleted.
    for (const std::shared_ptr<T>& stroke : std::exchange(_touched, {})) stroke->Delete();
}

// The template's bodies are in this source file, so a manager for another stroke type needs its
// own line here, or it will not link.
template class DoodleManager<DoodleManagerBase::TouchEvent>;
template class DoodleManager<DoodleDrawnMesh>;

} // namespace Quillmoor
