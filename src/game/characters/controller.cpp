/*
 * Binds a behaviour to its stage and to the character that carries it, if there is one; without a
 * character, IsPlayer is false.
 */
#include "game/characters/controller.h"

#include "game/characters/character.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void Controller::Init(Stage& stage, Ref<Character> character) {
    _stage = stage;
    _character = character;
}

void Controller::SetStage(Stage& stage) { _stage = stage; }

bool Controller::IsPlayer() const { return _character && _character->IsPlayer(); }

} // namespace VavuroVero
