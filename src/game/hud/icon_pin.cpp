/*
 * Puts up a resource icon on a vertical line at the centre of a stack and switches it on and off
 * with that stack. OverStack builds the pin under the building and leaves it inactive, so nothing
 * shows until ShowWhileEmpty is called. The setters chain, and position has to come before height,
 * because the line is measured from where the pin stands.
 */
#include "game/hud/icon_pin.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/boot/manager.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void IconPin::Describe(Fields<IconPin>& fields) {
    fields.Add("_line", &IconPin::_line);
    fields.Add("_icon", &IconPin::_icon);
}

Ref<IconPin> IconPin::LoadPrefab() { return Content::Load<IconPin>("Prefabs/UIs/IconPin"); }

Ref<IconPin> IconPin::Instantiate(Transform& parent) { return Engine::Instantiate(LoadPrefab(), parent); }

Ref<IconPin> IconPin::OverStack(const Component& building, const StackController& stack, const Amounts& resources) {
    if (resources.empty()) return nullptr;
    const auto pin = Instantiate(building.transform());
    // It faces the camera as its template does, however the building is turned.
    pin->transform().SetRotation(LoadPrefab()->transform().rotation());
    pin->SetIcon(stack.stage()->LoadResourceIcon(resources.begin()->key)).Set(stack.CalculateStackPointsCenter(), 4);
    pin->gameObject().SetActive(false);
    return pin;
}

IconPin& IconPin::SetIcon(Ref<Sprite> sprite) {
    _icon.SetSprite(sprite);
    return *this;
}

IconPin& IconPin::Set(const Vector3& position, float height) {
    transform().SetPosition(position);
    return SetHeight(height);
}

IconPin& IconPin::SetHeight(float height) {
    // The height is a y coordinate, not a length: a pin at y 1.5 with height 4 gets a line of 2.5.
    // A pin moved afterwards needs its height set again.
    _line->SetSize(1, height - transform().position().y);
    return *this;
}

void IconPin::ShowWhileEmpty(const StackController& stack) {
    gameObject().SetActive(stack.IsEmpty() && !Manager::isAdCaptureMode());
}

} // namespace VavuroVero
