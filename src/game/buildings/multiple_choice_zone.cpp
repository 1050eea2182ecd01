/*
 * Opens one of two upgrade boards when the player's collider enters and closes it through one
 * shared call on exit. The constructor enables the zone, so trigger calls must be harmless while
 * there is no stage.
 */
#include "game/buildings/multiple_choice_zone.h"

#include "engine/content/fields.h"
#include "game/characters/character.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void MultipleChoiceZone::Describe(Fields<MultipleChoiceZone>& fields) {
    fields.Add("_multipleChoiceType", &MultipleChoiceZone::_multipleChoiceType);
}

void MultipleChoiceZone::OnTriggerEnter(Collider& other) {
    if (!_stage || !IsPlayersCollider(other)) return;
    _multipleChoiceType == MultipleChoiceType::StaffUpgrade ? _stage->ShowStaffUpgrade() : _stage->ShowPlayerUpgrade();
}

void MultipleChoiceZone::OnTriggerExit(Collider& other) {
    if (_stage && IsPlayersCollider(other)) _stage->CloseMultipleChoiceUi();
}

} // namespace VavuroVero
