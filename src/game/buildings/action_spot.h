#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
} // namespace Engine

namespace VavuroVero {

/// A place where the player must stand for a while, before it gives up waiting.
class ActionSpot final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ActionSpot>& fields);

    /// The callback is told true when the player has stayed, and false at the time-out.
    void Show(std::function<void(bool)> onFinish);
    void Hide() { gameObject().SetActive(false); }

private:
    void OnUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void SetProgress(float seconds);
    void Finish(bool isSuccess);

    Engine::Ref<Engine::Image> _progress;
    float _requiredTime = 2;
    float _timeoutTime = 60;
    float _progressTimer = 0;
    float _timeoutTimer = 0;
    bool _isPlayerIn = false;
    std::function<void(bool)> _onActionFinish;
};

} // namespace VavuroVero
