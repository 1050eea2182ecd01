#include "playthrough/hand.h"

#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/canvas.h"

namespace Playthrough {

using namespace Engine;

namespace {

constexpr float FrameSeconds = 1.0f / 60;
/// A person corrects course a few times a second, not in every frame.
constexpr int FramesPerGlance = 4;
constexpr float ArrivalDistance = 0.22f;
/// The player moves at the drag on the ground times this, up to its speed.
constexpr float InputFactor = 3;
/// Beyond the fastest the upgrades and boosts make the player, so that it runs at full speed.
constexpr float FullSpeed = 12.5f;
/// Speed per unit of the distance left, in the last stretch.
constexpr float EasingRate = 7.5f;
constexpr float LongestWalkSeconds = 20;

/// Above the boards and clear of the HUD.
Vector2 Anchor() { return glm::round(Vector2(Screen::size()) * Vector2(0.5f, 0.66f)); }

} // namespace

bool Hand::WalkTo(const Vector3& target, const Condition& isDone) {
    const double deadline = Time::time() + LongestWalkSeconds;
    bool hasArrived = false;
    while (!_isInterrupted() && Time::time() < deadline) {
        const std::vector<Vector3> path = Navigation::FindPath(_shop.playerPosition(), target);
        const auto next = std::ranges::find_if(
            path, [&](const Vector3& corner) { return _shop.DistanceTo(corner) > ArrivalDistance; });
        hasArrived = (isDone && isDone()) || (!path.empty() && next == path.end());
        if (hasArrived) break;

        // Full speed, but ease into the last stretch so as not to overshoot it; a longer drag goes faster.
        const Vector3 way = Math::Flattened((path.empty() ? target : *next) - _shop.playerPosition());
        const bool isLast = path.empty() || next + 1 == path.end();
        const Vector3 velocity = isLast ? way * EasingRate : Math::Normalized(way) * FullSpeed;
        Steer(Math::ClampLength(velocity, FullSpeed) / InputFactor);
    }
    LetGo();
    return hasArrived;
}

void Hand::Steer(const Vector3& offset) {
    if (!std::exchange(_isDown, true)) _finger.Press(Anchor());
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(Anchor());
    const Vector3 anchorOnGround = ray.PointAt(-ray.origin.y / ray.direction.y);
    Vector2 position = glm::round(Vector2(camera.WorldToScreenPoint(anchorOnGround + offset)));
    // A finger that rests sends nothing, and the player would stay put after a camera focus.
    if (position == _position) position.x += 1;
    _finger.Move(_position = position);
    for (int frame = 1; frame < FramesPerGlance; ++frame) Runtime::Current().Step(FrameSeconds);
}

void Hand::LetGo() {
    if (std::exchange(_isDown, false)) _finger.Release();
}

bool Hand::WaitUntil(const Condition& condition, float seconds) {
    for (const double deadline = Time::time() + seconds; !condition(); Pause(0.1f)) {
        if (_isInterrupted() || Time::time() >= deadline) return false;
    }
    return true;
}

void Hand::Pause(float seconds) {
    for (int frame = Math::RoundToInt(seconds / FrameSeconds); frame > 0; --frame)
        Runtime::Current().Step(FrameSeconds);
}

void Hand::Tap(const SceneObject& object) { _finger.Tap(glm::round(ScreenPointOf(object))); }

} // namespace Playthrough
