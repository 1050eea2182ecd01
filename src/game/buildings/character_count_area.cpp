/*
 * Keeps a list of the characters inside a trigger and colours a mark by whether the list is empty.
 * Enter calls add a character of a chosen role and exit calls remove it. The mark is repainted on
 * each update because an occupant can drop out of the list without an exit call.
 */
#include "game/buildings/character_count_area.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/characters/character.h"

namespace VavuroVero {

using namespace Engine;

void CharacterCountArea::Describe(Fields<CharacterCountArea>& fields) {
    fields.Add("_characterType", &CharacterCountArea::_characterType);
    fields.Add("_mark", &CharacterCountArea::_mark);
}

void CharacterCountArea::OnCreate() {
    if (const auto collider = Find<Collider>()) {
        collider->SetTrigger(true);
    } else {
        Log::Error("CharacterCountArea({})にColliderがアタッチされていません。", name());
    }
    UpdateMark();
}

void CharacterCountArea::OnTriggerEnter(Collider& other) {
    const auto character = other.Find<Character>();
    if (!character) return;
    // The roles are flags that add up: a value of 5 counts players and customers but not staff.
    if ((HasFlag(_characterType, CharacterType::Player) && character->IsPlayer()) ||
        (HasFlag(_characterType, CharacterType::Staff) && character->IsStaff()) ||
        (HasFlag(_characterType, CharacterType::Customer) && character->IsCustomer())) {
        _characters.Add(*character);
    }
}

void CharacterCountArea::OnTriggerExit(Collider& other) {
    // No role test is needed, since removing a character that was not counted changes nothing.
    if (const auto character = other.Find<Character>()) _characters.Remove(*character);
}

void CharacterCountArea::UpdateMark() {
    if (_mark.HasInstance()) _mark.SetColor(IsInCharacters() ? Color::FromBytes(32, 192, 32) : Colors::Black);
}

} // namespace VavuroVero
