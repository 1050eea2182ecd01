#pragma once

#include "game/buildings/building.h"
#include "game/buildings/occupants.h"

namespace VavuroVero {

/// Swings open, away from whoever comes first, and closes when everybody has left.
class SwingDoor final : public Building {
public:
    enum class State { Close, Opening, Open, Closing };

    /// One leaf.
    struct Setting {
        static void Describe(Engine::Fields<Setting>& fields);

        Engine::Ref<Engine::Transform> transform;
        Engine::Vector3 backSideOpenRotation{0, 135, 0};
        Engine::Vector3 frontSideOpenRotation{0, -135, 0};
        /// Degrees a second.
        float openSpeed = 720;
    };

    SwingDoor() { SetEnabled(true); }
    static void Describe(Engine::Fields<SwingDoor>& fields);

    State state() const { return _state; }

private:
    void OnDisable() override { _characters.Clear(); }
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    /// Turns every leaf to that one of its rotations, or shut for null.
    void Swing(Engine::Vector3 Setting::*rotation, State meanwhile, State afterwards);

    std::vector<Setting> _settings;
    Occupants _characters;
    State _state = State::Close;
};

} // namespace VavuroVero
