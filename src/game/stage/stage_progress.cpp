/*
 * Counts earned stars towards ranks and plays what a new rank brings. OnCompleteProgress and
 * RecoverLostStars put stars in a queue; CoProcessProgress then works through the batch in
 * _processingProgessTarget, rank by rank, and empties it at the end. CoRankUp shows the result
 * screen, lets the progress sites check themselves and starts the effects of the rank.
 */
#include <set>

#include "game/boot/core.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/hud/progress_result.h"
#include "game/hud/ui.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/spots/progress_site.h"
#include "game/stage/stage.h"
#include "services/hub/system_service.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr float GaugeSeconds = 0.25f;
/// A doubled claim: its factor, and its price in gems.
constexpr int ClaimFactor = 2;
constexpr int ClaimGems = 3;

} // namespace

Stage::Rank Stage::TryGetProgressSetting(int progress) const {
    if (_progressSettings.empty()) return {};
    // Finds the first setting that needs more than the progress, so the settings must be in rising
    // order. With needs of 10, 25 and 50, a progress of 25 gives index 2, because a need that is
    // met exactly counts as reached.
    const auto next = std::ranges::upper_bound(_progressSettings, progress, {}, &ProgressSetting::requiredProgress);
    const int index = static_cast<int>(next - _progressSettings.begin());
    if (next == _progressSettings.end()) return {ProgressState::CompleteAll, &_progressSettings.back(), index};
    return {ProgressState::Valid, &*next, index};
}

std::optional<int> Stage::TryGetCurrentProgressIndex() const {
    const Rank rank = TryGetProgressSetting(_data->progress());
    if (rank.state == ProgressState::Invalid) return std::nullopt;
    return rank.state == ProgressState::CompleteAll ? rank.index + 1 : rank.index;
}

void Stage::UpdateProgressGauge() {
    const Rank rank = TryGetProgressSetting(_data->progress());
    ui().SetProgressGaugeActive(rank.state != ProgressState::Invalid);
    // Players see ranks counted from 1, so index 0 shows as 1.
    if (rank.setting) ui().UpdateProgressGauge(rank.index + 1, _data->progress(), rank.setting->requiredProgress);
}

// Nothing is counted yet; the transform is kept as the place from which the stars will fly.
void Stage::OnCompleteProgress(const IProgressTarget& target) {
    _progressQueue.push_back({target.transform(), target.addProgressAmount()});
}

/// A record may show sites as paid whose stars it never counted. They arrive now, with any rank that they complete.
void Stage::RecoverLostStars() {
    int proven = 0;
    std::set<std::pair<bool, int>> records;
    for (const auto& spot : _spots) {
        // Spots of one kind that share an id share a record.
        const bool isUpgrade = static_cast<bool>(spot.As<BuildingUpgradeSpot>());
        // The pair of kind and id is new just once, so a shared record adds its stars a single
        // time.
        if (records.emplace(isUpgrade, spot->id()).second) proven = SaturatingSum(proven, spot->provenStars());
    }
    // With 7 stars proven and 5 counted, the missing 2 are queued. Without settings there is no
    // rank to count towards, so none are.
    if (proven > _data->progress() && !_progressSettings.empty()) {
        _progressQueue.push_back({_playerCharacter->transform(), proven - _data->progress()});
    }
}

// Sets up again what ranks reached earlier have switched on. It compares with >= because the
// player may be well past them, whereas OnProgressRankUp acts on the exact rank.
void Stage::ResumeRankEffects() {
    const auto rank = TryGetCurrentProgressIndex();
    if (!rank) return;
    if (*rank >= _disturberProgressIndex) {
        _sleeperTimer = _sleepInterval;
        SetDisturberTime(-1);
    }
    _willShowInterstital = *rank >= 1;
}

void Stage::ProcessProgress() {
    if (_processingProgessTarget) Run(CoProcessProgress());
}

Routine Stage::CoProcessProgress() {
    if (!_processingProgessTarget) co_return;
    // A reference, so the loop below sees CountStars lower the number.
    const EarnedStars& stars = *_processingProgessTarget;
    UpdateProgressGauge();
    co_await ui().PlayCollectProgressStar(stars.source->position(), stars.count, UI::MinSpread, UI::MaxSpread);

    // One pass counts the stars up to the next rank, or all that are left. With needs of 10 and
    // 25, a progress of 8 and 20 stars, the passes count 2, 15 and 3.
    while (stars.count > 0 && !_progressSettings.empty()) {
        const Rank rank = TryGetProgressSetting(_data->progress());
        const int total = SaturatingSum(_data->progress(), stars.count);
        if (rank.state == ProgressState::Valid && total >= rank.setting->requiredProgress) {
            co_await CoRankUp(rank);
        } else {
            co_await ui().PlayProgressGauge(total, rank.setting->requiredProgress, GaugeSeconds);
            CountStars(stars.count);
        }
    }
    // Comes last, as chapters wait for this to be empty before they go on.
    _processingProgessTarget.reset();
}

Routine Stage::CoRankUp(Rank rank) {
    const int required = rank.setting->requiredProgress;
    _canShowInterstital = false;
    co_await ui().PlayProgressGauge(required, required, GaugeSeconds);
    // The gauge has shown index + 1 so far, so the new rank is index + 2.
    co_await ui().PlayProgressNumber(rank.index + 2);

    // Takes just what the rank still lacks and leaves the rest to the caller's loop. The index is
    // read afterwards, so that it is the new one.
    CountStars(std::max(required - _data->progress(), 0));
    UpdateProgressGauge();
    // Ranks are set, so there is an index.
    const std::optional<int> next = TryGetCurrentProgressIndex();
    if (!next) co_return;
    // An index beyond the settings has no result screen, and a single frame passes instead.
    if (const RoutineHandle result = PlayProgressResult(*next)) {
        co_await result;
    } else {
        co_await NextFrame();
    }

    // The sites wait until the result is over before they check themselves.
    for (const auto& site : _progressSites) site->CheckProgress();
    _canShowInterstital = true;
    OnProgressRankUp(*next);
}

// Moves stars from the batch to the save data, so the two must change together or stars would be
// lost or counted twice.
void Stage::CountStars(int count) {
    _data->SetProgress(SaturatingSum(_data->progress(), count));
    if (_processingProgessTarget) _processingProgessTarget->count -= count;
}

// Compares for equality so that each effect starts on reaching its rank and not again on later
// ones.
void Stage::OnProgressRankUp(int progressIndex) {
    if (progressIndex == 1) {
        _willShowInterstital = true;
        Core::instance()->systemService()->ResetInterstitialTimer();
    }
    if (progressIndex == _disturberProgressIndex) {
        _sleeperTimer = 1;
        SetDisturberTime(60);
    }
}

// An empty handle tells the caller that there is nothing to wait for.
RoutineHandle Stage::PlayProgressResult(int completedProgressIndex) {
    if (completedProgressIndex < 0 || completedProgressIndex >= std::ssize(_progressSettings)) return {};
    return Run(CoProgressResult(completedProgressIndex));
}

Routine Stage::CoProgressResult(int progressIndex) {
    ProgressResult& screen = ui().progressResult();
    std::vector<ProgressResult::AvailableInfo> availables;
    for (const auto& site : _progressSites) {
        // Lists the areas that this rank opens, one entry for each site completed by it.
        if (site->IsCompleteOnThisProgress(progressIndex)) availables.push_back(screen.CreateAvailableInfoUnlockArea());
    }
    if (progressIndex == _disturberProgressIndex) availables.push_back(screen.CreateAvailableInfoTroublesomeCustomer());
    std::vector<ProgressResult::RewardInfo> rewards;
    for (const auto& [id, amount] : _progressSettings[progressIndex].resourceRewards)
        rewards.emplace_back(LoadResourceIcon(id), id, amount);

    Routine play =
        screen.CoPlay(this, progressIndex, std::move(availables), std::move(rewards), ClaimFactor, ClaimGems);
    co_await play;
    // Brings the counters in line with what the character holds after the screen.
    UpdateResource(*_playerCharacter);
}

bool Stage::IsProgressAvailableObject(const SceneObject& object) const {
    return std::ranges::any_of(_progressSites, [&](const Ref<ProgressSite>& site) {
        // Compares addresses, so it is the very object that counts and not an equal one.
        return std::ranges::any_of(site->GetAvailableObjects(),
                                   [&](const auto& revealed) { return revealed == &object; });
    });
}

void Stage::SetDisturberTime(float time) {
    for (const auto& counter : FindAllInChildren<StackCashRegisterBuilding>()) counter->StartDisturberTimer(time);
}

bool Stage::TrySetSleeper() {
    // There is one sleep spot, so a second sleeper waits for the first to wake.
    if (!_sleepActionSpot || std::ranges::any_of(_tables, [](const auto& table) { return table->hasSleeper(); }))
        return false;
    // Goes through the buildings in random order and stops at the first table that accepts a
    // sleeper.
    return std::ranges::any_of(GetBuildingsRandom(), [&](const Ref<Building>& building) {
        const auto table = building.As<ResourceConsumeBuilding>();
        return table && table->TrySetSleeper(*_sleepActionSpot);
    });
}

void Stage::DebugCompleteProgress() {
    const Rank rank = TryGetProgressSetting(_data->progress());
    if (rank.state != ProgressState::Valid) return;
    // Sets the progress to the exact need of the next rank and bypasses the queue, so no stars fly
    // and the effects in OnProgressRankUp do not start.
    _data->SetProgress(rank.setting->requiredProgress);
    if (const auto next = TryGetCurrentProgressIndex()) PlayProgressResult(*next);
}

} // namespace VavuroVero
