/*
 * Makes the level that the completed count selects and brings it into play. `OnStart` runs `Init`,
 * `Prepare` and `LevelStart` in that order: the count is read, the level is made in state
 * `PreGame`, and the level root slides in. Only when the slide completes does the state become
 * `Game` and the level start. Shared helpers such as the tutorial hand are made from templates on
 * first use and then kept.
 */
#include "prototype/shell/manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "behaviours/widgets/simple_tutorial.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "prototype/shell/transition.h"
#include "prototype/ui/overlay_screen.h"
#include "toolkit/components/test_mode.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr int FrameRate = 60;

/// Loads a template by the component on its root and makes a copy under the parent, once.
template <class T>
Ref<T> MakeOnce(Ref<T>& made, std::string_view path, Ref<Transform> parent) {
    // The member passed in is the cache. If loading fails it stays empty, so the next call tries
    // again.
    if (made) return made;
    const auto prefab = Content::Load<T>(path);
    if (!prefab)
        throw std::runtime_error(fmt::format("{} is missing, or has no {} on its root.", path, TypeName(typeid(T))));
    return made = Instantiate(prefab, parent);
}

} // namespace

void Manager::Describe(Fields<Manager>& fields) {
    fields.Add("_levelRoot", &Manager::_levelRoot);
    fields.Add("_mainCanvas", &Manager::_mainCanvas);
    fields.Add("_levelNumberText", &Manager::_levelNumberText);
    fields.Add("_levelNumberFormat", &Manager::_levelNumberFormat);
    fields.Add("_retryButton", &Manager::_retryButton);
    fields.Add("_levels", &Manager::_levels);
    fields.Add("_endLevel", &Manager::_endLevel);
    fields.Add("_levelSlideInPositon", &Manager::_levelSlideInPositon);
    fields.Add("_levelSlideOutPosition", &Manager::_levelSlideOutPosition);
    fields.Add("_isInitAuto", &Manager::_isInitAuto);
    fields.Add("_levelCompletePrefabPath", &Manager::_levelCompletePrefabPath);
    fields.Add("_testModeObjects", &Manager::_testModeObjects);
    fields.Add("_nonTestModeObjects", &Manager::_nonTestModeObjects);
    fields.Method("HideLevelNumber", &Manager::HideLevelNumber);
    fields.Method("PlayGotoNextLevel", &Manager::PlayGotoNextLevel);
    fields.Method("OneMoreLevel", &Manager::OneMoreLevel);
    fields.Method("ReloadLevel", &Manager::ReloadLevel);
    fields.Method("Retry", &Manager::Retry);
}

bool Manager::isTestMode() { return TestMode::isOn(); }

Ref<SimpleTutorial> Manager::tutorial() {
    return MakeOnce(_tutorialInternal, "Prototype/SimpleTutorial", _mainCanvas->transform());
}

Ref<Transition> Manager::_transition() { return MakeOnce(_transitionInternal, "Prototype/Transition", transform()); }

Ref<OverlayScreen> Manager::_overlayScreen() {
    return MakeOnce(_overlayScreenInternal, "Prototype/OverlayScreen", _mainCanvas->transform());
}

void Manager::OnStart() {
    Time::SetTargetFrameRate(FrameRate);
    for (const auto& shown : _testModeObjects) {
        if (shown) shown->SetActive(isTestMode());
    }
    for (const auto& hidden : _nonTestModeObjects) {
        if (hidden) hidden->SetActive(!isTestMode());
    }
    // With this off, the three steps below must be called from elsewhere, in the same order.
    if (!_isInitAuto) return;
    Init();
    Prepare();
    LevelStart();
}

void Manager::Init() {
    // A count below zero can only come from a damaged store.
    _levelCompleteCount = std::max(0, Preferences::GetInt(_levelCompleteCountPrefsKey, 0));
}

void Manager::Prepare() {
    // `OnStartLevel` brings the button back once the level has slid in.
    SetRetryButtonActive(false);
    _state = State::PreGame;
    const bool isFresh = DeleteLevel();
    // A slide can leave the root off to one side, so it is put back before a level is made under
    // it.
    _levelRoot->SetLocalPosition({});

    // With no templates, or with a `DeleteLevel` override that returns false, no prefab is chosen
    // and the level among the children is used.
    const Ref<Level> prefab = !_levels.empty() && isFresh ? GetLevelPrefab() : nullptr;
    if (prefab) {
        _level = Instantiate(prefab, _levelRoot)->gameObject().Find<ILevel>();
    } else {
        _level = FindInChildren<ILevel>();
    }
    UpdateLevelNumber();
    // `LevelStart` tells whoever asks for a level that there is none.
    if (!_level) return;

    _level->Init(*this);
    // Tests the member instead of calling `tutorial()`, which would make the hand just to reset
    // it.
    if (_tutorialInternal) _tutorialInternal->Prepare();
}

// With three templates and no `_endLevel`, counts 0 to 5 pick templates 0, 1, 2, 0, 1, 2. With an
// `_endLevel`, counts 0 to 2 pick the templates and 3 onwards picks `_endLevel`. `Prepare` calls
// this only when `_levels` is not empty, which keeps the remainder from dividing by zero.
Ref<Level> Manager::GetLevelPrefab() {
    const int count = levelCompleteCount();
    const int length = levelPrefabLength();
    if (_endLevel) return count < length ? _levels.at(count) : _endLevel;
    return _levels.at(count % length);
}

bool Manager::DeleteLevel() {
    // Without templates nothing is destroyed: the level placed in the scene is the one to play,
    // and `Prepare` finds it again.
    if (_levels.empty()) return true;
    if (_level) {
        // Removed at once, so the old level is gone before `Prepare` makes the new one.
        DestroyImmediate(&_level->gameObject());
        _level = nullptr;
    } else if (const auto placed = FindInChildren<ILevel>(Include::Inactive)) {
        // A level placed in the scene gives way to the templates.
        DestroyImmediate(&placed->gameObject());
    }
    return true;
}

void Manager::LevelStart() {
    if (_state != State::PreGame) return Log::Error("stateが不正です");
    if (!_level) {
        return Log::Error("{} has no level to play: it has no templates, and no level among its children.", name());
    }
    _levelRoot->SetLocalPosition(_levelSlideInPositon);
    // The state changes only when the root reaches its origin, so the level is not in play during
    // the slide. The manager may be gone by then, hence the check on the captured reference.
    SlideLevelRoot({}).OnComplete([self = Ref<Manager>(this)] {
        if (!self) return;
        self->_state = State::Game;
        self->OnStartLevel();
    });
}

void Manager::UpdateLevelNumber() {
    if (!_levelNumberText.HasInstance()) return;
    if (isTestMode() && _isHideLevelNumberOnTest()) {
        _levelNumberText.gameObject().SetActive(false);
        return;
    }
    // An earlier call may have hidden the text, so it is turned on again each time.
    _levelNumberText.gameObject().SetActive(true);
    // The format is a field and known only at run time, so a malformed one throws here. With 4
    // levels completed, "Level {0}" gives "Level 5".
    _levelNumberText.SetText(fmt::format(fmt::runtime(_levelNumberFormat), levelCompleteCount() + 1));
}

void Manager::OnStartLevel() {
    SetRetryButtonActive(true);
    _level->OnStartLevel();
}

void Manager::HideLevelNumber() {
    if (_levelNumberText.HasInstance()) _levelNumberText.gameObject().SetActive(false);
}

void Manager::SetRetryButtonActive(bool active) {
    // Test mode can only keep the button hidden; it does not show one that the caller wants off.
    if (isTestMode()) active = active && !_isHideRetryButtonOnTest();
    if (_retryButton) _retryButton->SetActive(active);
}

void Manager::SetLevelCompleteCount(int count) {
    // `SaveLevelCompleteCount` is virtual, so setting the member here keeps the count right even
    // with an override that only stores it.
    _levelCompleteCount = count;
    SaveLevelCompleteCount(count);
}

void Manager::SaveLevelCompleteCount(int levelCompleteCount) {
    _levelCompleteCount = levelCompleteCount;
    Preferences::SetInt(_levelCompleteCountPrefsKey, levelCompleteCount);
    Preferences::Save();
}

// Counts on from the member, not from `levelCompleteCount()`, which a derived class may override.
void Manager::IncrementLevelCompleteCount() { SaveLevelCompleteCount(_levelCompleteCount + 1); }

Tween::Handle Manager::SlideLevelRoot(const Vector3& to) {
    constexpr float SlideSeconds = 0.25f;
    // Unscaled, so the slide still ends, and its callback still starts the level, while game time
    // is slowed or stopped.
    return Tween::LocalMove(_levelRoot, to, SlideSeconds).SetUnscaled();
}

} // namespace Quillmoor::Prototype
