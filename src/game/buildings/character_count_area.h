#pragma once

#include "engine/scene/behaviour.h"
#include "game/buildings/occupants.h"
#include "toolkit/components/sprite_wrapper.h"

namespace VavuroVero {

/// A trigger area that knows who stands in it: a cashier's place, a work place.
class CharacterCountArea final : public Engine::Behaviour {
public:
    enum class CharacterType { Player = 1, Staff = 2, Customer = 4 };

    static void Describe(Engine::Fields<CharacterCountArea>& fields);

    int CountCharacters() const { return _characters.Count(); }
    bool IsInCharacters() const { return CountCharacters() > 0; }
    bool HasCharacter(const Character& character) const { return _characters.Contains(character); }
    int CountPlayer() const { return _characters.CountPlayers(); }
    bool IsInPlayer() const { return CountPlayer() > 0; }
    /// Nobody else is in it.
    bool IsFreeFor(const Character& character) const { return CountCharacters() == (HasCharacter(character) ? 1 : 0); }

private:
    void OnCreate() override;
    void OnDisable() override { _characters.Clear(); }
    void OnUpdate() override { UpdateMark(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void UpdateMark();

    /// The roles that count, as flags.
    CharacterType _characterType{7};
    /// Green while anybody is inside.
    Quillmoor::SpriteWrapper _mark;
    Occupants _characters;
};

} // namespace VavuroVero
