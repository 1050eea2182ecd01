/*
 * Shows, turns and places an interface arrow from the drag events that the scene's touch
 * controller relays. `Init` has to bind the handlers first, at start or by a call, and destruction
 * unbinds them.
 */
#include "behaviours/touch/directional_arrow.h"

#include "behaviours/touch/touch_controller.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "utils/pointers.h"
#include "utils/scene_objects.h"
#include "utils/vectors.h"

namespace Quillmoor {
using namespace Engine;

void DirectionalArrow::Describe(Fields<DirectionalArrow>& fields) {
    fields.Add("_normalizedMinDistance", &DirectionalArrow::_normalizedMinDistance);
    fields.Add("_anchoredPositionDistance", &DirectionalArrow::_anchoredPositionDistance);
    fields.Add("_hideWhenPointerUp", &DirectionalArrow::_hideWhenPointerUp);
    fields.Add("_autoInit", &DirectionalArrow::_autoInit);
    fields.Method("Init", &DirectionalArrow::Init);
    fields.Method("Show", &DirectionalArrow::Show);
    fields.Method("Hide", &DirectionalArrow::Hide);
}

void DirectionalArrow::OnStart() {
    if (_autoInit) Init();
}

// `Init` does not keep the controller it found, so null is passed and the listener code looks it
// up again.
void DirectionalArrow::OnDestroy() { TouchControlListener::DeinitializeListener(gameObject(), nullptr); }

void DirectionalArrow::Init() {
    if (_isInit) return;
    Ref<TouchController> controller;
    TouchControlListener::InitializeListener(gameObject(), controller);
    _isInit = true;
}

void DirectionalArrow::Show() { Utils::SetActiveIfNot(gameObject(), true); }

void DirectionalArrow::Hide() { Utils::SetActiveIfNot(gameObject(), false); }

void DirectionalArrow::OnDrag(const PointerEvent& pointer) {
    // This is tested on every drag event, so moving back near the press hides the arrow in
    // mid-drag.
    if (glm::length(Utils::CalcNormalizedMovement(pointer)) < _normalizedMinDistance) {
        Hide();
        return;
    }
    Show();
    const float degrees = Utils::GetAngle(pointer.pressPosition, pointer.position);
    // The angle is used as clockwise from up, while a positive turn about z is counter-clockwise,
    // hence the minus. At 90 degrees and a distance of 200 the arrow is turned by -90 and sits at
    // (200, 0).
    transform().SetLocalEulerAngles({0, 0, -degrees});
    const float radians = glm::radians(degrees);
    RectTransform::Of(gameObject())
        .SetAnchoredPosition(Vector2(std::sin(radians), std::cos(radians)) * _anchoredPositionDistance);
}

void DirectionalArrow::OnPointerUp(const PointerEvent&) {
    if (_hideWhenPointerUp) Hide();
}

} // namespace Quillmoor
