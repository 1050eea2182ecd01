/*
 * Keeps a small saved record of play time and finished levels, and runs analytics and attribution
 * beside it. EnsureStarted does the real start once, from whichever comes first: OnStart, a level
 * call or ReleaseInnerServices. A launch without a readable save counts as a first open. After a
 * release both service pointers are null, which the other methods check, while the record is still
 * counted and saved.
 */
#include "services/analytics/cpi_test_kit.h"

#include "engine/content/content.h"
#include "engine/content/record.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "services/attribution/adjust_wrapper.h"
#include "services/common.h"

namespace Velmora::HyperCasual {

using namespace Engine;

void CpiTestKit::SaveData::Describe(Fields<SaveData>& fields) {
    fields.Add("totalPlayTime", &SaveData::totalPlayTime);
    fields.Add("levelIndex", &SaveData::levelIndex);
}

void CpiTestKit::Describe(Fields<CpiTestKit>& fields) { fields.Add("adjust", &CpiTestKit::_adjust); }

void CpiTestKit::OnCreate() { Runtime::Current().onPause.Add(this, &CpiTestKit::Save); }

void CpiTestKit::EnsureStarted() {
    if (_state != State::NotStarted) return;
    if (const std::string text = Preferences::GetString(SaveKey); !text.empty()) {
        Log::Info(text);
        try {
            std::vector<std::string> passedOver;
            _saveData = Record::FromJson<SaveData>(text, &passedOver);
            if (!passedOver.empty()) Preferences::KeepLaterLayout(SaveKey, passedOver);
        } catch (const std::exception& error) {
            // The throw leaves `_saveData` empty, so this launch goes on as a first open and Save
            // overwrites the key. KeepDamaged therefore has to run before that.
            Log::Exception(std::runtime_error(Preferences::KeepDamaged(SaveKey, error.what())));
        }
    }
    const bool isFirstOpen = !_saveData;
    if (isFirstOpen) {
        _saveData = SaveData();
        Save();
    }
    _state = State::Ready;
    _analytics = std::make_shared<Analytics>(_adjust);
    // Analytics sends nothing until it is given a wrapper, so these events wait and cannot reach
    // attribution ahead of its ManualStart below.
    _analytics->Initialize(isFirstOpen);
    _adjust->ManualStart();
}

CpiTestKit::InnerServices CpiTestKit::ReleaseInnerServices() {
    EnsureStarted();
    _state = State::Released;
    // The exchange empties both members, so a second release returns two nulls.
    return {std::exchange(_analytics, nullptr), std::exchange(_adjust, nullptr)};
}

void CpiTestKit::OnUpdate() {
    // This grows in memory only; it reaches storage with the next Save, on a pause or at a level's
    // start or end.
    if (_saveData) _saveData->totalPlayTime += CappedFrameTime();
    if (_adjust) _adjust->ManualUpdate();
    if (_analytics) _analytics->TrySend();
}

void CpiTestKit::OnLevelStart() {
    EnsureStarted();
    if (_adjust) _adjust->OnLevelStart();
    AddLevelEvent(Analytics::EventType::LevelStart);
    Save();
}

void CpiTestKit::OnLevelEnd(bool justLooped) {
    EnsureStarted();
    if (_adjust) _adjust->OnLevelEnd(justLooped);
    // The event goes before the count rises, so the first level starts and ends with index 0 and
    // the second with 1. Adding 1LL keeps the sum from overflowing at the largest int.
    AddLevelEvent(Analytics::EventType::LevelEnd);
    if (_saveData) _saveData->levelIndex = Math::Saturate(_saveData->levelIndex + 1LL);
    Save();
}

void CpiTestKit::AddLevelEvent(Analytics::EventType type) {
    if (!_analytics || !_saveData) return;
    _analytics->AddEvent(type, {{"level_index", _saveData->levelIndex}, {"total_play_time", _saveData->totalPlayTime}});
}

void CpiTestKit::Save() {
    if (!_saveData) return;
    Preferences::SetString(SaveKey, Record::ToJson(*_saveData));
    Preferences::Save();
}

void CpiTestKitLauncher::OnStart() {
    if (FindInScenes<CpiTestKit>()) return;
    Scenes::KeepAcrossLoads(*Instantiate(Content::Load<SceneObject>("Velmora/HyperCasual/Prefabs/CpiKit")));
}

} // namespace Velmora::HyperCasual
