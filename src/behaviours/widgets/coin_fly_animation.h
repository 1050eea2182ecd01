#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Engine {
class Camera;
}

namespace Quillmoor {

/// Coins that burst from a world point on an overlay canvas and then fly to a destination.
class CoinFlyAnimation final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<CoinFlyAnimation>& fields);

    /// `onComplete` is called when the last coin arrives, and so never for no coins. The default camera is the main
    /// one.
    void Play(int amount, const Engine::Vector3& worldPosition, std::function<void()> onComplete = {},
              Engine::Ref<Engine::Camera> camera = nullptr);

private:
    Tween::Handle Fly(Engine::Graphic& coin, float restSeconds) const;

    ActivePoolingContainer<Engine::Graphic> _coinPool;
    float _minScatterDistance = 100;
    float _maxScatterDistance = 200;
    Engine::Ref<Engine::RectTransform> _flyDestination;
};

} // namespace Quillmoor
