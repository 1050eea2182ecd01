#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "prototype/shell/level.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Canvas;
}

namespace Quillmoor::Prototype {

class OverlayScreen;
class Transition;

/// The level-based frame that a small game builds on. It keeps the number of completed levels, makes the current
/// level from its templates, slides it in and out, and goes on to the next level after a win or plays the same one
/// again after a loss.
class Manager : public Engine::Behaviour, public IManager {
public:
    enum class State { PreGame, Game, GameOver };

    static void Describe(Engine::Fields<Manager>& fields);

    /// While footage is captured for advertisements, the level number and the retry button stay hidden.
    static bool isTestMode();

    Engine::Ref<SimpleTutorial> tutorial() override;
    void LevelEnd() override;
    void LevelFail() override;

    virtual int levelCompleteCount() const { return _levelCompleteCount; }
    int levelPrefabLength() const { return static_cast<int>(_levels.size()); }
    State state() const { return _state; }

    void HideLevelNumber();
    void SetRetryButtonActive(bool active);

    /// Slides the level out and makes the next one.
    virtual void PlayGotoNextLevel(bool withGameStart);
    /// The same, whatever `NextLevel` is made to do.
    virtual void OneMoreLevel(bool withGameStart);
    /// Makes the same level afresh behind a fade. Without a game start the fade stays over the screen.
    virtual void ReloadLevel(bool withGameStart);
    /// Lets the level start again in place, if it can and is being played.
    virtual void Retry();

protected:
    static constexpr std::string_view _levelCompleteCountPrefsKey = "PrototypeLevelCompleteCount";
    static constexpr std::string_view _saveDataPrefsKey = "manager-save-data";
    /// Keys of edit-time settings; the running game does not read them.
    static constexpr std::string_view _testModeSettingKey = "_testModeSettingKey";
    static constexpr std::string_view _overrideLevelPrefabSettingKey = "_overrideLevelPrefabSettingKey";
    /// An edit-time switch that the running game never sets; it stays off.
    static constexpr bool _overrideLevelForPlaying = false;

    virtual bool _isHideLevelNumberOnTest() const { return true; }
    virtual bool _isHideRetryButtonOnTest() const { return true; }
    /// Not read by the shell; for games that skip the slides in test mode.
    virtual bool _isNoSlideLevelOnTest() const { return true; }

    /// Made on first use.
    Engine::Ref<Transition> _transition();
    virtual Engine::Ref<OverlayScreen> _overlayScreen();

    void OnCreate() override {}
    /// Starts the first level unless told not to.
    void OnStart() override;

    /// Reads the completed count.
    virtual void Init();
    /// Makes the level for the completed count, ready to slide in.
    virtual void Prepare();
    virtual Engine::Ref<Level> GetLevelPrefab();
    /// False keeps the level that is placed among the manager's children.
    virtual bool DeleteLevel();
    virtual void LevelStart();
    virtual void UpdateLevelNumber();
    virtual void OnStartLevel();
    virtual Engine::Routine CoLevelEnd();
    virtual Engine::Routine CoLevelFail();
    virtual void NextLevel();
    virtual void SetLevelCompleteCount(int count);
    /// Stores it at once.
    virtual void SaveLevelCompleteCount(int levelCompleteCount);
    virtual void IncrementLevelCompleteCount();

    void SetState(State state) { _state = state; }

    Engine::Ref<Engine::Transform> _levelRoot;
    Engine::Ref<Engine::Canvas> _mainCanvas;
    UI::TextWrapper _levelNumberText;
    /// {0} is the number of the level being played, from 1.
    std::string _levelNumberFormat = "Level {0}";
    Engine::Ref<Engine::SceneObject> _retryButton;
    std::vector<Engine::Ref<Level>> _levels;
    /// Played again and again once `_levels` is used up; without it the list loops.
    Engine::Ref<Level> _endLevel;
    Engine::Vector3 _levelSlideInPositon{20, 0, 0};
    Engine::Vector3 _levelSlideOutPosition{-20, 0, 0};
    bool _isInitAuto = true;
    std::string _levelCompletePrefabPath = "Prototype/SimpleLevelComplete";
    std::vector<Engine::Ref<Engine::SceneObject>> _testModeObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _nonTestModeObjects;

    Engine::Ref<ILevel> _level;
    int _levelCompleteCount = 0;
    Engine::Ref<Engine::SceneObject> _levelComplete;

private:
    /// Slides the level root from where it is over a quarter of a second of real time.
    Tween::Handle SlideLevelRoot(const Engine::Vector3& to);
    void MakeNextLevel();

    State _state = State::PreGame;
    Engine::Ref<Transition> _transitionInternal;
    Engine::Ref<OverlayScreen> _overlayScreenInternal;
    Engine::Ref<SimpleTutorial> _tutorialInternal;
};

} // namespace Quillmoor::Prototype
