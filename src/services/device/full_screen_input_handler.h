#pragma once

#include <span>

#include "engine/input/raycaster.h"

namespace Velmora {

/// Gives one object every pointer on the screen that nothing nearer takes, and remembers where each pointer was last.
class FullScreenInputHandler final : public Engine::Raycaster {
public:
    struct Pointer {
        int id = 0;
        Engine::Vector2 screenPosition;
        /// The screen's shorter side runs from 0 to 1.
        Engine::Vector2 normalizedScreenPosition;
    };

    static void Describe(Engine::Fields<FullScreenInputHandler>& fields);

    void Raycast(const Engine::PointerEvent& pointer, std::vector<Engine::PointerHit>& hits) override;
    Engine::Ref<Engine::Camera> eventCamera() const override { return _attachedCamera; }

    /// Of the pointer that was seen last.
    Engine::Vector2 ScreenPosition() const { return _latest.screenPosition; }
    Engine::Vector2 NormalizedScreenPosition() const { return _latest.normalizedScreenPosition; }
    /// Every pointer ever seen, in that order.
    std::span<const Pointer> GetPointers() const { return _pointers; }

private:
    Engine::Ref<Engine::Camera> _attachedCamera;
    Engine::Ref<Engine::SceneObject> _receiver;
    float _distanceFromCamera = 0;

    Pointer _latest;
    std::vector<Pointer> _pointers;
};

} // namespace Velmora
