#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/content/record.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "services/device/vibrator.h"
#include "services/hub/ab_test_entry.h"
#include "services/hub/hub_save_data.h"
#include "services/hub/resolution_settings.h"

namespace Engine {
class Button;
class Canvas;
} // namespace Engine

namespace Velmora {
class DebugMenuBase;
class HiddenCommand;
class NoConnectionWindow;
class SoundManager;
} // namespace Velmora

namespace Velmora::HyperCasual {

class AdjustWrapper;
class AdService;
class Analytics;
class CpiTestKit;
class FpsView;

/// The one door to the publisher's services. Its owner calls `ManualStart` once, before anything else.
class SystemService final : public Engine::Behaviour, public IVibrator {
public:
    using AbTestEntry = HyperCasual::AbTestEntry;
    using ResolutionSettings = HyperCasual::ResolutionSettings;
    using SaveData = HubSaveData;

    static constexpr std::string_view SaveKey = "Velmora.HyperCasual.SystemService.SaveData";

    static void Describe(Engine::Fields<SystemService>& fields);

    SystemService();
    ~SystemService() override;

    /// `callback` is called only on the launch that draws the A/B groups.
    void ManualStart(std::span<const AbTestEntry> entries, std::function<void()> callback = {});
    void Save();
    const SaveData& saveData() const { return _saveData; }
    /// 0 until the advertisement client has started.
    int BuildVersion() const { return _buildVersion; }
    Velmora::SoundManager& SoundManager() const;
    IVibrator& Vibrator() { return *this; }
    void OnLowMemory();

    /// Also adapts the resolution to the level that ran, and saves.
    void OnLevelStart(int world, int wave, bool sendEvent);
    void OnLevelEnd(int world, int wave, bool justLooped, bool sendEvent);
    void OnPastLevelEnd(int world, int wave, bool sendEvent);
    void OnLevelFail(int world, int wave, bool sendEvent);
    void OnPastLevelFail(int world, int wave, bool sendEvent);
    /// The argument goes out as a parameter named after the event, plus "_arg".
    void SendEvent(std::string_view name);
    void SendEvent(std::string_view name, std::string_view argument);
    void SendEvent(std::string_view name, float argument);
    /// Reports an exception and ignores any other entry. Any thread may call it.
    void OnLogReceived(std::string_view logText, std::string_view stackTrace, Engine::Log::Level type);

    /// Shows the review prompt, once, when it is due; otherwise an interstitial if `interval` seconds have been played
    /// since the last.
    Engine::Routine CoTryShowInterstitial(float interval, std::optional<std::string> placement = {});
    Engine::Routine CoShowRewarded(std::string placement);
    /// Needed at the start and after each show that paid.
    void LoadRewarded();
    bool RewardedReady() const;
    bool InterstitialReady() const;
    bool LastRewardedReceived() const;
    bool LastInterstitialShown() const { return _lastInterstitialShown; }
    void SetLastInterstitialShown(bool wasShown) { _lastInterstitialShown = wasShown; }
    bool AdPlaying() const;
    float InterstitialTimer() const { return _interstitialTimer; }
    void ResetInterstitialTimer() { _interstitialTimer = 0; }
    void HideBanner();
    /// From now on an interstitial waits for the network once the device has been offline for that long.
    void InitNoConnectionWindow(int toleranceSeconds);

    float ScreenDpi() const { return _saveData.urpDpi; }
    bool HasHighPerformance() const { return _saveData.urpDpi >= _physicalDpi; }
    /// Applies the settings and returns the density that they came to. Throws when there is no quality asset.
    float UpdateResolution(float density, int msaa, bool cascades);
    void TryChangeResolution(double averageFrameMilliseconds);
    void SetShadowDistanceOverride(float distance);
    void ClearShadowDistanceOverride() { SetShadowDistanceOverride(0); }

    void InitializeAbTests(std::span<const AbTestEntry> entries);
    /// Draws one group, without saving.
    void InitializeAbTest(const AbTestEntry& entry);
    void DebugResetAbTestEntries(std::span<const AbTestEntry> entries);
    std::optional<std::string> GetTestGroupRawValue(int index) const;
    bool HasTestGroupValue(const AbTestEntry& entry) const { return FindGroup(entry.index, entry.prefix).has_value(); }
    /// Each takes `(index, prefix, fallback)`, `(&entry, fallback)`, where the entry may be null, or `(entry)`, which
    /// falls back on the entry's first value.
    std::string GetTestGroupStringValue(const auto&... test) const { return GroupAs<std::string>(test...); }
    bool GetTestGroupBoolValue(const auto&... test) const { return GroupAs<bool>(test...); }
    int GetTestGroupIntValue(const auto&... test) const { return GroupAs<int>(test...); }
    float GetTestGroupFloatValue(const auto&... test) const { return GroupAs<float>(test...); }

    bool HasUserData() const { return !_saveData.userData.empty(); }
    template <class T>
    bool SaveUserData(const T& value) {
        return Engine::Guard([&] {
            _saveData.userData = Engine::Record::ToJson(value);
            Save();
        });
    }
    /// A default one when none can be read.
    template <class T>
    T LoadUserData() const {
        T value{};
        if (HasUserData()) Engine::Guard([&] { value = Engine::Record::FromJson<T>(_saveData.userData); });
        return value;
    }

    bool HasVibrator() const override;
    bool VibrationEnabled() const override { return _saveData.vibrationEnabled; }
    void SetEnableVibration(bool enabled) override;
    void VibrateWeak() override;
    void VibrateStrong() override;

    void ShowDebugMenu();
    void SetEnableFpsView(bool enabled);
    void SetEnableLevelMoveDebug(bool enabled);
    void ShowMediationDebugger();
    std::function<void()> onPrevLevelButton;
    std::function<void()> onNextLevelButton;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void MeasureScreen();
    void LoadSaveData();
    void WireLevelButtons();
    Engine::Routine CoStart();
    void UpdateOverlay(float deltaTime);

    void LogLevelTime(std::string_view label) const;
    double averageFrameMilliseconds() const;
    void ReportLevel(std::string_view label, std::string eventName, int world, int wave, bool sendEvent);
    void OnException(std::string_view logText, std::string_view stackTrace);

    Engine::Routine CoReview();

    RenderLevers storedLevers() const { return {_saveData.urpDpi, _saveData.msaa, _saveData.shadowCascadeEnabled}; }
    float ShadowDistance(bool cascades) const;
    /// For a frame rate below the high threshold: goes by whether the last change helped.
    void StepByLastChange(RenderLevers& levers, float fps, float refreshRate) const;
    void UpResolution(RenderLevers& levers) const;
    static void DownResolution(RenderLevers& levers);
    void TryUpdateResolution(const RenderLevers& levers, float fps);

    std::optional<std::string> FindGroup(int index, std::string_view prefix) const;
    template <class T>
    T GroupAs(int index, std::string_view prefix, T fallback) const;
    template <class T>
    T GroupAs(const AbTestEntry* entry, T fallback) const {
        return entry ? GroupAs<T>(entry->index, entry->prefix, fallback) : fallback;
    }
    template <class T>
    T GroupAs(const AbTestEntry& entry) const;

    int _reviewRequestTimeInSeconds = 1200;
    ResolutionSettings _resolutionSettings;
    Engine::Ref<HiddenCommand> _hiddenCommand;
    Engine::Ref<Velmora::SoundManager> _soundManager;
    Engine::Ref<Engine::Transform> _canvasTransform;
    Engine::Ref<DebugMenuBase> _debugMenuPrefab;
    Engine::Ref<AdService> _adService;
    Engine::Ref<CpiTestKit> _cpiTestKit;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::SceneObject> _levelButtonsRoot;
    Engine::Ref<Engine::Button> _prevLevelButton;
    Engine::Ref<Engine::Button> _nextLevelButton;

    SaveData _saveData;
    std::shared_ptr<Analytics> _analytics;
    Engine::Ref<AdjustWrapper> _adjust;
    Engine::Ref<DebugMenuBase> _debugMenu;
    Engine::Ref<NoConnectionWindow> _noConnectionWindow;
    Engine::Ref<FpsView> _fpsView;
    Engine::RoutineHandle _review;
    std::optional<Engine::Log::Listener> _logListener;
    bool _isStarted = false;
    int _buildVersion = 0;
    float _levelTime = 0;
    int _levelFrames = 0;
    float _interstitialTimer = 0;
    bool _lastInterstitialShown = false;
    /// The screen as it was at the start.
    int _physicalWidth = 0;
    int _physicalHeight = 0;
    float _physicalDpi = 0;
    /// 0 for none.
    float _shadowDistanceOverride = 0;
};

} // namespace Velmora::HyperCasual
