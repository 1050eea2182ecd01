/*
 * Turns the door's leaves according to who stands in its trigger. The trigger callbacks keep
 * _characters up to date, and OnUpdate compares it with _state to start a swing. Opening and
 * Closing ignore all changes until the tween ends, so somebody who arrives while the door closes
 * sees it shut first and then open again.
 */
#include "game/buildings/swing_door.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/characters/character.h"

namespace VavuroVero {

using namespace Engine;

void SwingDoor::Setting::Describe(Fields<Setting>& fields) {
    fields.Add("_transform", &Setting::transform);
    fields.Add("_backSideOpenRotation", &Setting::backSideOpenRotation);
    fields.Add("_frontSideOpenRotation", &Setting::frontSideOpenRotation);
    fields.Add("_openSpeed", &Setting::openSpeed);
}

void SwingDoor::Describe(Fields<SwingDoor>& fields) { fields.Add("_settings", &SwingDoor::_settings); }

void SwingDoor::OnTriggerEnter(Collider& other) {
    if (const auto character = other.Find<Character>()) _characters.Add(*character);
}

void SwingDoor::OnTriggerExit(Collider& other) {
    if (const auto character = other.Find<Character>()) _characters.Remove(*character);
}

void SwingDoor::OnUpdate() {
    // Characters are still recorded before the building is complete, so one already waiting opens
    // it right afterwards.
    if (!isBuildComplete()) return;
    const auto first = _characters.first();
    if (_state == State::Close && first) {
        // With the door at the origin facing +z, a character at z = 2 gives 2 and counts as in
        // front; one at z = -2 gets the back side rotation.
        const bool isInFront =
            glm::dot(transform().forward(), first->transform().position() - transform().position()) > 0;
        Swing(isInFront ? &Setting::frontSideOpenRotation : &Setting::backSideOpenRotation, State::Opening,
              State::Open);
    } else if (_state == State::Open && !first) {
        Swing(nullptr, State::Closing, State::Close);
    }
}

void SwingDoor::Swing(Vector3 Setting::*rotation, State meanwhile, State afterwards) {
    _state = meanwhile;
    Tween::Handle last;
    for (const Setting& leaf : _settings) {
        // Ends any turn still running on this leaf, so that two tweens do not pull at it.
        Tween::Kill(leaf.transform);
        last = Tween::LocalRotate(leaf.transform, rotation ? leaf.*rotation : Vector3(), leaf.openSpeed);
        last.SetSpeedBased().SetEase(Ease::OutBounce);
    }
    // The last leaf in the list decides when the state changes.
    last.OnComplete([self = Ref(this), afterwards] { self->_state = afterwards; });
}

} // namespace VavuroVero
