/*
 * Turns drags into movement and leads the camera to places and back. LockMove holds the movers
 * still while the camera is away, and the focus sequence and its coroutine are shared, so a new
 * focus ends the one before.
 */
#include <utility>

#include "engine/graphics/camera.h"
#include "game/boot/manager.h"
#include "game/characters/character.h"
#include "game/characters/manual_move_controller.h"
#include "game/stage/stage.h"
#include "utils/segments.h"
#include "utils/tweens.h"

namespace VavuroVero {

using namespace Engine;

namespace {

/// Seconds for the camera's way to a place, and back.
constexpr float PanSeconds = 0.25f;

} // namespace

// The way is measured from where the press began, not from the last frame, with both points cast
// onto the ground. If either ray finds no ground, the movers get nothing.
void Stage::MoveCharacter(const PointerEvent& pointer) {
    if (_isLockMove || !pointer.pressCamera) return;
    const auto onGround = [&](const Vector2& screenPoint) {
        return Utils::TryGetPositionOnRay(pointer.pressCamera->ScreenPointToRay(screenPoint), 1, 0);
    };
    const auto from = onGround(pointer.pressHit.screenPosition);
    const auto to = onGround(pointer.position);
    if (!from || !to) return;
    for (const auto& mover : _moves) mover->Move(*to - *from);
}

void Stage::StopMove() {
    for (const auto& mover : _moves) mover->Stop();
}

void Stage::LockMove(bool isLock) {
    // The movers are stopped just on the change from free to locked.
    if (!std::exchange(_isLockMove, isLock) && isLock) StopMove();
}

Tween::Sequence Stage::FocusAndLock(const Vector3& position, float duration) {
    LockMove(true);
    const Tween::Sequence sequence = Utils::KillAndNew(_focusAndLockSequence);
    return sequence.Append(_manager->MoveCameraPotision(position, duration));
}

Tween::Sequence Stage::BackToCharacterAndUnlock(float duration) {
    const Tween::Sequence sequence = Utils::KillAndNew(_focusAndLockSequence);
    sequence.Append(_manager->MoveCameraPotision(_playerCharacter->transform().position(), duration))
        .AppendCallback([this] { LockMove(false); })
        .SetTarget(this);
    return sequence;
}

RoutineHandle Stage::FocusAndLock(bool isChapter, const Vector3& position, float waitDuration) {
    if (!_overridableFocusAndLock) return {};
    _focusAndLockCoroutine.Stop();
    Utils::Kill(_focusAndLockSequence);
    // A chapter's focus cannot be replaced: until CoFocusAndLock ends, further requests get an
    // empty handle.
    _overridableFocusAndLock = !isChapter;
    return _focusAndLockCoroutine = Run(CoFocusAndLock(position, waitDuration));
}

Routine Stage::CoFocusAndLock(Vector3 position, float waitDuration) {
    co_await FocusAndLock(position, PanSeconds);
    co_await Seconds(waitDuration);
    co_await BackToCharacterAndUnlock(PanSeconds);
    _overridableFocusAndLock = true;
}

void Stage::EscapePlayer() {
    if (_data && !_isEscaping) Run(CoEscape());
}

Routine Stage::CoEscape() {
    // A second escape would read the scale of 0 set below and restore the player to that.
    _isEscaping = true;
    const Ref<Transform> player = _playerCharacter->transform();
    const Vector3 scale = player->localScale();
    player->SetLocalScale({});
    FocusAndLock(_playerStartPosition, PanSeconds);
    co_await NextFrame();

    player->SetPosition(_playerStartPosition);
    co_await Tween::Scale(player, scale, 0.35f).SetEase(Ease::OutBack);
    LockMove(false);
    _isEscaping = false;
}

} // namespace VavuroVero
