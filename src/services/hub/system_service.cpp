/*
 * Starts the publisher's services in order, drives them each frame and keeps the player's save.
 * ManualStart takes over the analytics and attribution objects, loads the save, applies the
 * resolution and draws the A/B groups if that has not been done, then leaves the advertisement
 * start to CoStart. OnUpdate does nothing until then; afterwards it advances the play timers that
 * ad pacing, the review prompt and the level reports read. Changes to _saveData reach storage only
 * through Save.
 */
#include "services/hub/system_service.h"

#include <ctime>

#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/core/runtime.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/system_info.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "services/ads/ad_service.h"
#include "services/analytics/cpi_test_kit.h"
#include "services/analytics/firebase_wrapper.h"
#include "services/attribution/adjust_wrapper.h"
#include "services/common.h"
#include "services/debug/debug_menu_base.h"
#include "services/debug/fps_view.h"
#include "services/debug/hidden_command.h"
#include "services/device/no_connection_window.h"
#include "services/hub/ab_test.h"
#include "services/hub/install_time.h"
#include "services/hub/parse_number.h"
#include "services/sound/sound_manager.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

/// The exception's class, then where it was thrown.
std::string TraceOf(const Log::Entry& entry) {
    // With both parts present the class becomes the first line of the trace, and so OnException
    // sends it as "trace1".
    if (entry.exceptionType.empty()) return entry.stackTrace;
    return entry.stackTrace.empty() ? entry.exceptionType : entry.exceptionType + '\n' + entry.stackTrace;
}

} // namespace

void SystemService::Describe(Fields<SystemService>& fields) {
    fields.Add("reviewRequestTimeInSeconds", &SystemService::_reviewRequestTimeInSeconds);
    fields.Add("resolutionSettings", &SystemService::_resolutionSettings);
    fields.Add("hiddenCommand", &SystemService::_hiddenCommand);
    fields.Add("soundManager", &SystemService::_soundManager);
    fields.Add("canvasTransform", &SystemService::_canvasTransform);
    fields.Add("debugMenuPrefab", &SystemService::_debugMenuPrefab);
    fields.Add("adService", &SystemService::_adService);
    fields.Add("cpiTestKit", &SystemService::_cpiTestKit);
    fields.Add("canvas", &SystemService::_canvas);
    fields.Add("levelButtonsRoot", &SystemService::_levelButtonsRoot);
    fields.Add("prevLevelButton", &SystemService::_prevLevelButton);
    fields.Add("nextLevelButton", &SystemService::_nextLevelButton);
}

SystemService::SystemService() = default;

SystemService::~SystemService() = default;

void SystemService::ManualStart(std::span<const AbTestEntry> entries, std::function<void()> callback) {
    // LoadSaveData reports to _analytics on a first launch, so the services must be in place
    // before it.
    const CpiTestKit::InnerServices services = _cpiTestKit->ReleaseInnerServices();
    _analytics = services.analytics;
    _adjust = services.adjust;
    MeasureScreen();
    _hiddenCommand->onMatch = [hub = Ref(this)] { hub->ShowDebugMenu(); };
    LoadSaveData();

    const float density = UpdateResolution(_saveData.urpDpi, _saveData.msaa, _saveData.shadowCascadeEnabled);
    // UpdateResolution may settle on another density than the stored one. The result is kept, and
    // written only if it differs: 250 that comes back as 240 is saved, 250 that comes back as 250
    // is not.
    if (std::exchange(_saveData.urpDpi, density) != density) Save();

    // The flag is part of the save, so later launches keep their groups. GroupAssigned and
    // `callback` come after the draw and can read its result.
    if (!_saveData.testGroupAssigned) {
        InitializeAbTests(entries);
        VavuroVero::AbTest::GroupAssigned(*this);
        if (callback) callback();
    }

    // The lambda holds a bare `this`, so OnDestroy must drop the listener before the hub is gone.
    _logListener.emplace(
        [this](const Log::Entry& entry) { OnLogReceived(entry.message, TraceOf(entry), entry.level); });
    Runtime::Current().onLowMemory.Add(this, &SystemService::OnLowMemory);
    WireLevelButtons();
    _soundManager->ManualStart();
    // From here OnUpdate does its work, without waiting for CoStart to finish, so frames may pass
    // before Firebase is set.
    _isStarted = true;
    Run(CoStart());
}

void SystemService::LoadSaveData() {
    const std::string text = Preferences::GetString(SaveKey);
    Log::Info("SaveData: {}", text);
    if (!text.empty()) {
        try {
            std::vector<std::string> passedOver;
            _saveData = Record::FromJson<SaveData>(text, &passedOver);
            if (!passedOver.empty()) Preferences::KeepLaterLayout(SaveKey, passedOver);
            _saveData.Verify(_resolutionSettings.defaultUrpDpi);
            return;
        } catch (const std::exception& error) {
            Log::Exception(std::runtime_error(Preferences::KeepDamaged(SaveKey, error.what())));
        }
    }
    // Reached with an empty text and also when reading or Verify throws. A damaged save goes to
    // KeepDamaged, and the player then starts as on a first launch, first-open event included.
    _saveData = SaveData(_resolutionSettings.defaultUrpDpi, false);
    _saveData.firstOpenTime = ToUtcText(std::time(nullptr));
    _analytics->SetUserProperty({{{"start_version", std::string(SystemInfo::version())}}});
    _analytics->AddEvent("zq_first_open", {{"install_time", GetInstallTimestamp()}});
}

void SystemService::Save() {
    Preferences::SetString(SaveKey, Record::ToJson(_saveData));
    Preferences::Save();
}

void SystemService::WireLevelButtons() {
    // The callback is looked up at each click, so the game may set or replace it after the start.
    _prevLevelButton->onClick.Add(this, [this] {
        if (onPrevLevelButton) onPrevLevelButton();
    });
    _nextLevelButton->onClick.Add(this, [this] {
        if (onNextLevelButton) onNextLevelButton();
    });
    SetEnableLevelMoveDebug(false);
}

Routine SystemService::CoStart() {
    Routine startAds = _adService->CoStart(_analytics, AdKeys::Instantiate());
    // The rest waits for the advertisement start: only then is attribution told of the mediation
    // and the ad service asked about China.
    co_await startAds;
    _adjust->OnMediationInitialized();
    if (const auto build = Content::Load<TextAsset>("Velmora/buildVersion")) {
        _buildVersion = ParseNumber<int>(build->text).value_or(0);
    }
    _analytics->SetFirebase(std::make_unique<FirebaseWrapper>(_adService->IsInChina()));

    Analytics::UserProperty groups;
    for (const std::string& value : _saveData.testGroupValues) {
        // The size before the insertion is the group's index, so the names run test_group_0,
        // test_group_1 and so on. Slots that no test filled are sent too, which keeps the numbers
        // in step.
        groups.pairs.emplace_back(fmt::format("test_group_{}", groups.pairs.size()), value);
    }
    _analytics->SetUserProperty(groups);
    Log::Info("SetUserProperty: {}", groups.pairs.size());
}

void SystemService::OnUpdate() {
    if (!_isStarted) return;
    const float deltaTime = CappedFrameTime();
    // Time under an advertisement counts for neither pacing nor the level. Time and frames must
    // stop together, or the average frame time would be off.
    if (!AdPlaying()) {
        _saveData.totalPlayTime += deltaTime;
        _levelTime += deltaTime;
        _interstitialTimer += deltaTime;
        ++_levelFrames;
    }
    _soundManager->ManualUpdate(deltaTime);
    _adService->ManualUpdate();
    _analytics->TrySend();
    UpdateOverlay(deltaTime);
    if (const auto attribution = _adjust->AttributionList().TryTake()) {
        _analytics->AddEvent("zq_attribution", attribution->ToParams());
    }
}

// Runs after the ad service's update and updates the connection window first, so the canvas
// follows what both show in this same frame.
void SystemService::UpdateOverlay(float deltaTime) {
    if (_noConnectionWindow) _noConnectionWindow->ManualUpdate(deltaTime);
    const auto isVisible = [](const auto& view) { return view && view->Visible(); };
    _canvas->SetEnabled(_adService->AnyVisible() || isVisible(_noConnectionWindow) || isVisible(_debugMenu) ||
                        isVisible(_fpsView) || _levelButtonsRoot->isActiveSelf());
}

void SystemService::OnDestroy() { _logListener.reset(); }

void SystemService::OnLowMemory() { Shared<Library>().UnloadUnused(); }

Velmora::SoundManager& SystemService::SoundManager() const { return *_soundManager; }

bool SystemService::HasVibrator() const { return HyperCasual::Vibrator::Instance().enabled; }

void SystemService::SetEnableVibration(bool enabled) {
    _saveData.vibrationEnabled = enabled;
    Save();
}

void SystemService::VibrateWeak() {
    if (VibrationEnabled()) HyperCasual::Vibrator::Instance().VibrateWeak();
}

void SystemService::VibrateStrong() {
    if (VibrationEnabled()) HyperCasual::Vibrator::Instance().VibrateStrong();
}

void SystemService::ShowDebugMenu() {
    if (!_debugMenu) {
        // Made on the first call and kept, so the menu's ManualStart runs once however often it is
        // shown.
        _debugMenu = Instantiate(_debugMenuPrefab, _canvasTransform);
        _debugMenu->ManualStart(*this);
    }
    _debugMenu->Show();
}

void SystemService::SetEnableFpsView(bool enabled) {
    if (enabled) {
        if (!_fpsView) _fpsView = Instantiate(Content::Load<FpsView>("Velmora/Prefabs/FpsView"), _canvasTransform);
        _fpsView->Show(*this);
    } else if (_fpsView) {
        _fpsView->Hide();
    }
}

void SystemService::SetEnableLevelMoveDebug(bool enabled) { _levelButtonsRoot->SetActive(enabled); }

void SystemService::ShowMediationDebugger() { _adService->ShowMediationDebugger(); }

} // namespace Velmora::HyperCasual
