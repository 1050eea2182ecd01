#pragma once

#include <functional>

#include "playthrough/shop_view.h"
#include "support/finger.h"

namespace Playthrough {

/// The one finger by which the automatic player acts. Every operation runs frames, and gives up early when something
/// covers the floor.
class Hand {
public:
    using Condition = std::function<bool()>;

    Hand(const ShopView& shop, Condition isInterrupted) : _shop(shop), _isInterrupted(std::move(isInterrupted)) {}

    /// Steers round the furniture to the nearest place to `target`, and lets go. It stops short once `isDone` holds.
    /// Tells whether it got there or was done.
    bool WalkTo(const Vector3& target, const Condition& isDone = nullptr);
    /// Stands still; tells whether the condition came true in time.
    bool WaitUntil(const Condition& condition, float seconds);
    /// Nothing interrupts these two.
    void Pause(float seconds);
    void Tap(const Engine::SceneObject& object);

private:
    void Steer(const Vector3& offset);
    void LetGo();

    const ShopView& _shop;
    Condition _isInterrupted;
    Testing::Finger _finger;
    bool _isDown = false;
    Engine::Vector2 _position;
};

} // namespace Playthrough
