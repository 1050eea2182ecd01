#pragma once

#include "engine/scene/behaviour.h"

namespace VavuroVero {

class Character;
class Stage;

/// A behaviour that a character, a building or a box carries.
class Controller : public Engine::Behaviour {
public:
    /// `character` is empty unless a character carries it. A pooled character is initialised for each of its lives.
    virtual void Init(Stage& stage, Engine::Ref<Character> character);
    virtual void OnRemoveFromStage() {}

    void SetStage(Stage& stage);
    Engine::Ref<Stage> stage() const { return _stage; }
    Engine::Ref<Character> character() const { return _character; }
    bool IsPlayer() const;

protected:
    Engine::Ref<Stage> _stage;
    Engine::Ref<Character> _character;
};

} // namespace VavuroVero
