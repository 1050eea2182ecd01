/*
 * Turns the object toward the stored point, stretches the body to the distance and scrolls the
 * texture by the clock. A call with two points works at once; the two flags repeat it in the
 * update phases, toward the last point given.
 */
#include "behaviours/motion/two_point_arrow.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void TwoPointArrow::Describe(Fields<TwoPointArrow>& fields) {
    fields.Add("_lookTransform", &TwoPointArrow::_lookTransform);
    fields.Add("_renderer", &TwoPointArrow::_renderer);
    fields.Add("_animationSpeed", &TwoPointArrow::_animationSpeed);
    fields.Add("_to", &TwoPointArrow::_to);
    fields.Add("_runOnUpdate", &TwoPointArrow::_runOnUpdate);
    fields.Add("_runOnLateUpdate", &TwoPointArrow::_runOnLateUpdate);
}

void TwoPointArrow::Look(const Vector3& from, const Vector3& to) {
    transform().SetPosition(from);
    _to = to;
    Look();
}

void TwoPointArrow::OnUpdate() {
    if (_runOnUpdate) Look();
}

void TwoPointArrow::OnLateUpdate() {
    if (_runOnLateUpdate) Look();
}

void TwoPointArrow::Look() {
    transform().LookAt(_to, Axis::Up);
    // Measured after the turn, which can carry the body to a new place if it hangs under the
    // object.
    const float length = glm::distance((_lookTransform ? *_lookTransform : transform()).position(), _to);
    if (_lookTransform) {
        const Vector3 scale = _lookTransform->localScale();
        _lookTransform->SetLocalScale({scale.x, scale.y, length});
    }
    if (!_renderer) return;
    Material& material = *_renderer->material();
    material.textureScale.x = length;
    material.textureOffset.x = static_cast<float>(Time::time()) * _animationSpeed;
}

} // namespace Quillmoor
