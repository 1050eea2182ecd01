/*
 * Keeps a character's idle and move animations matched to whether its stack holds anything. Init
 * subscribes UpdateAnimation to the stack's events, and UpdateAnimation replays the state that
 * fits the load. Both look the character's stack up when they need it, and do without one if it is
 * missing.
 */
#include "game/characters/move_controller.h"

#include "game/characters/character.h"
#include "game/resources/stack_controller.h"

namespace VavuroVero {

using namespace Engine;

void MoveController::Init(Stage& stage, Ref<Character> character) {
    Controller::Init(stage, character);
    const auto stack = character ? character->TryGetStackController() : nullptr;
    if (!stack) return;
    for (auto* event : {&stack->onWillStackEvent, &stack->onStackEvent, &stack->onRemoveStackEvent}) {
        // Init runs again for each life of a pooled character, so the old subscription goes first;
        // otherwise the handlers would pile up.
        event->Remove(this);
        event->Add(this, &MoveController::UpdateAnimation);
    }
}

void MoveController::UpdateAnimation() {
    const auto state = _character ? _character->TryGetCurrentAnimationStateInfo() : std::nullopt;
    if (!state) return;
    // Either form counts as standing: "Idle" with a loaded stack becomes "CarryIdle", and back
    // once it is empty.
    if (state->IsName(_stateIdle) || state->IsName(_stateCarryIdle)) {
        PlayState(GetIdleStateName());
    } else if (state->IsName(_stateMove) || state->IsName(_stateCarryMove)) {
        PlayState(GetMoveStateName());
    }
}

void MoveController::PlayState(std::string_view stateName) const {
    if (_character) _character->PlayAnimationState(stateName);
}

bool MoveController::isCarrying() const {
    const auto stack = _character ? _character->TryGetStackController() : nullptr;
    return stack && stack->HasStack();
}

} // namespace VavuroVero
