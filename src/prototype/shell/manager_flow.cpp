/*
 * Carries the game from a won or lost level to the next playable one. LevelEnd and LevelFail leave
 * State::Game and then start a coroutine, which waits, shows the result and hands over to a slide
 * or a fade. The completion callback of that animation puts the level root at its slide-in
 * position, calls Prepare and, if asked, LevelStart. The win path raises the complete count on the
 * way, while the fail path prepares the level again without counting it.
 */
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "prototype/shell/manager.h"
#include "prototype/shell/transition.h"
#include "prototype/ui/overlay_screen.h"

// What the manager does once a level is won or lost.
namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float CompletionSeconds = 3;
constexpr float FailDelaySeconds = 1;
constexpr float FailShownSeconds = 2;
constexpr float FadeSeconds = 0.5f;

} // namespace

void Manager::LevelEnd() {
    if (_state != State::Game) return Log::Error("stateが不正です");
    // Set before the coroutine starts, so a second ending reported during its waits stops at the
    // check above.
    _state = State::GameOver;
    SetRetryButtonActive(false);
    Run(CoLevelEnd());
}

Routine Manager::CoLevelEnd() {
    _level->OnEndLevel();
    // The instance is made on the first win and kept, so later wins only switch it on again. An
    // empty path or a load that yields nothing leaves it null.
    if (!_levelComplete && !_levelCompletePrefabPath.empty()) {
        if (const auto prefab = Content::Load<SceneObject>(_levelCompletePrefabPath)) {
            _levelComplete = Instantiate(prefab, transform());
        }
    }
    if (!_levelComplete) {
        // Nothing shows the win, so whoever derives from the manager moves on.
        co_await NextFrame();
        co_return;
    }
    _levelComplete->SetActive(true);
    HideLevelNumber();
    co_await Seconds(CompletionSeconds);
    PlayGotoNextLevel(true);
}

void Manager::LevelFail() {
    if (_state != State::Game) return Log::Error("stateが不正です");
    _state = State::GameOver;
    SetRetryButtonActive(false);
    Run(CoLevelFail());
}

Routine Manager::CoLevelFail() {
    co_await Seconds(FailDelaySeconds);
    const Ref<OverlayScreen> overlay = _overlayScreen();
    const Tween::Sequence failing = overlay->SetHeaderText("Fail").PlayFail();
    co_await failing;
    co_await Seconds(FailShownSeconds);
    // Not awaited, so the overlay hides while the reload is already fading the screen out.
    overlay->PlayHide();
    ReloadLevel(true);
}

void Manager::PlayGotoNextLevel(bool withGameStart) {
    if (_levelComplete) _levelComplete->SetActive(false);
    // The slide outlasts this call, so the callback checks its reference in case the manager is
    // gone by then.
    SlideLevelRoot(_levelSlideOutPosition).OnComplete([self = Ref<Manager>(this), withGameStart] {
        if (!self) return;
        self->NextLevel();
        if (withGameStart) self->LevelStart();
    });
}

void Manager::NextLevel() { MakeNextLevel(); }

void Manager::OneMoreLevel(bool withGameStart) {
    if (_levelComplete) _levelComplete->SetActive(false);
    SlideLevelRoot(_levelSlideOutPosition).OnComplete([self = Ref<Manager>(this), withGameStart] {
        if (!self) return;
        self->MakeNextLevel();
        if (withGameStart) self->LevelStart();
    });
}

void Manager::MakeNextLevel() {
    _levelRoot->SetLocalPosition(_levelSlideInPositon);
    // Counted before Prepare, which therefore runs with the new count.
    IncrementLevelCompleteCount();
    Prepare();
}

void Manager::ReloadLevel(bool withGameStart) {
    SetRetryButtonActive(false);
    _transition()->FadeOut(FadeSeconds).OnComplete([self = Ref<Manager>(this), withGameStart] {
        if (!self) return;
        self->_levelRoot->SetLocalPosition(self->_levelSlideInPositon);
        self->Prepare();
        if (!withGameStart) return;
        // The level starts while the screen is still covered, and the fade-in then reveals it.
        self->LevelStart();
        self->_transition()->FadeIn(FadeSeconds);
    });
}

void Manager::Retry() {
    // Does nothing outside play, and nothing for a level whose object has no IRetry.
    if (_state != State::Game || !_level) return;
    if (const auto retry = _level->gameObject().Find<IRetry>()) retry->Retry();
}

} // namespace Quillmoor::Prototype
