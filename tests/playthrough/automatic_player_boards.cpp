/*
 * Deals with whatever covers the floor, and with upgrade spots, offices and timed rewards. The
 * hand uses isCovered as its interruption test, so an opening board cuts short the walk or wait
 * under way, and the next turn answers it through TryAnswerScreen before anything else. Both test
 * the same four states and must stay in step, or a screen could block walking without being
 * answered. When spending is on, all purchases share the _purchases count, whose parity picks
 * between gems and advertisements.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/boot/core.h"
#include "game/buildings/multiple_choice_zone.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/progress_result.h"
#include "game/hud/temporary_reward.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/upgrades/character_upgrade_data.h"
#include "game/upgrades/temporary_reward_area.h"
#include "playthrough/automatic_player.h"

namespace Playthrough {

using namespace Engine;
using namespace VavuroVero;

namespace {

bool IsShown(const Component& component) { return component.gameObject().isActiveInHierarchy(); }

// Inactive parts are found too, so a caller must check whether the part is shown where that
// matters. A missing name throws, which stops the run with a clear message.
SceneObject& Part(const Component& window, std::string_view name) {
    for (const auto& part : window.FindAllInChildren<Transform>(Include::Inactive)) {
        if (part->name() == name) return part->gameObject();
    }
    throw std::runtime_error(window.name() + " has no " + std::string(name));
}

// The card is recognised only by being a root object of this name, so renaming it would hide it
// from isCovered.
bool IsAdShown() {
    const auto& roots = Core::instance()->gameObject().scene()->roots();
    return std::ranges::any_of(roots, [](const Transform* root) { return root->name() == "AdCard"; });
}

/// An option board has no panel; an office's leaves the player free to walk.
bool IsOptionBoardOpen(const UI& ui) { return ui.multipleChoice().isOpen() && !ui.multipleChoice().isBoardShown(); }

bool IsStaffOffice(const MultipleChoiceZone& office) {
    return office.multipleChoiceType() == MultipleChoiceZone::MultipleChoiceType::StaffUpgrade;
}

// Gems that must be in hand before the gem button of a result or reward window is tapped.
constexpr int WindowGems = 3;
/// Later in a chapter it saves for the goal instead.
constexpr double ShoppingSeconds = 70;

} // namespace

bool AutomaticPlayer::isDone() const {
    return _shop.isFinished() && !isCovered() && !_shop.stage().isProcessingProgress() &&
           _shop.Nearest<BuildingUpgradeSpot>().empty();
}

bool AutomaticPlayer::isCovered() const {
    const UI& ui = _shop.ui();
    return IsAdShown() || IsShown(ui.progressResult()) || IsShown(ui.temporaryReward()) || IsOptionBoardOpen(ui);
}

bool AutomaticPlayer::TryAnswerScreen() {
    const UI& ui = _shop.ui();
    if (IsAdShown()) {
        Look("advertisement");
    } else if (IsShown(ui.progressResult())) {
        ClaimRank();
    } else if (IsShown(ui.temporaryReward())) {
        AnswerReward();
    } else if (IsOptionBoardOpen(ui)) {
        ChooseOption();
    } else {
        // While the stage locks movement the turn counts as used, so no walk is tried.
        return _shop.stage().isLockMove();
    }
    return true;
}

void AutomaticPlayer::Look(std::string_view kind) {
    _hand.Pause(0.6f);
    if (onBoard) onBoard(kind);
}

void AutomaticPlayer::WatchAd(const SceneObject& button) {
    // Each round of the loop below runs 0.6 seconds of frames through Look, which is what moves
    // the game on while the advertisement shows.
    _hand.Tap(button);
    while (Core::instance()->isShowingRewardedAd()) Look("advertisement");
}

void AutomaticPlayer::ClaimRank() {
    const ProgressResult& screen = _shop.ui().progressResult();
    _hand.Pause(2);
    Look("result");
    // The first purchase makes the count 1, which is odd and means an advertisement. The second
    // makes it 2 and uses gems, or falls back to an advertisement with fewer than 3. The count
    // rises either way.
    if (!_spends) {
        _hand.Tap(Part(screen, "ClaimArea"));
    } else if (++_purchases % 2 == 0 && _shop.gems() >= WindowGems) {
        _hand.Tap(Part(screen, "GemButton"));
    } else {
        WatchAd(Part(screen, "AdButton"));
    }
    // Waits up to 4 seconds for the screen to close. WaitUntil would not do here, as it gives up
    // while isCovered holds, and this very screen makes it hold.
    for (int i = 0; i < 40 && IsShown(screen); ++i) _hand.Pause(0.1f);
}

void AutomaticPlayer::AnswerReward() {
    const TemporaryReward& window = _shop.ui().temporaryReward();
    Look("reward");
    const SceneObject& gemButton = Part(window, "GemButton");
    if (!_spends) {
        _hand.Tap(Part(window, "CloseButton"));
    } else if (++_purchases % 2 == 0 && gemButton.isActiveSelf() && _shop.gems() >= WindowGems) {
        _hand.Tap(gemButton);
    } else {
        WatchAd(Part(window, "AdButton"));
    }
}

void AutomaticPlayer::ChooseOption() {
    Look("options");
    // Look has run frames, in which the board may have closed.
    if (!IsOptionBoardOpen(_shop.ui())) return;
    // A premium card has both buttons, and a free one the second alone.
    const auto cards = _shop.ui().multipleChoice().FindAllInChildren<MultipleChoiceOption>();
    const auto isPremium = [](const Ref<MultipleChoiceOption>& card) { return IsShown(*card->buttons()[0]); };
    const auto premium = std::ranges::find_if(cards, isPremium);
    // The second button takes a free option but starts the advertisement on a premium card, where
    // the first button takes gems. Without a premium choice this relies on at least one free card
    // being there.
    if (!_spends || premium == cards.end()) {
        _hand.Tap((*std::ranges::find_if_not(cards, isPremium))->buttons()[1]->gameObject());
    } else if (++_purchases % 2 == 0 && !(*premium)->buttons()[0]->isDisabled()) {
        _hand.Tap((*premium)->buttons()[0]->gameObject());
    } else {
        WatchAd((*premium)->buttons()[1]->gameObject());
    }
}

/// A spot that was paid without a choice opens its board to whoever steps onto it.
bool AutomaticPlayer::TryFinishUpgrade() {
    for (const auto& spot : _shop.Nearest<BuildingUpgradeSpot>()) {
        if (!spot->CanUnlock()) continue;
        // If no board interrupts the first walk, the player steps 3 units away, so that the next
        // turn can step onto the spot anew.
        if (_hand.WalkTo(spot->transform().position())) _hand.WalkTo(_shop.playerPosition() - Axis::Forward * 3.0f);
        return true;
    }
    return false;
}

/// A grade is worth buying when it is in hand, and not dear beside the goal.
bool AutomaticPlayer::WantsGrade(const MultipleChoiceZone& office, int line) const {
    const Stage& stage = _shop.stage();
    const bool isStaff = IsStaffOffice(office);
    const CharacterUpgradeData& upgrades =
        *(isStaff ? stage.staffUpgradeMasterData() : stage.playerUpgradeMasterData())->lines().at(line);
    // The line number is both the index into lines() and the value of the upgrade enum, so the two
    // orders must match.
    const int grade = isStaff ? stage.data().GetStaffUpgrade(Const::StaffUpgradeType{line})
                              : stage.data().GetPlayerUpgrade(Const::PlayerUpgradeType{line});
    // The maximum grade has to be ruled out before the next grade's data is asked for below.
    if (!_shop.goal() || upgrades.IsMaxGrade(grade) || Time::time() > _chapterStart + ShoppingSeconds) return false;

    // The third line of either board, profits or staff, is what pays best.
    const bool paysBest = line == 2;
    // The other staff lines wait until the Employ grade is above 0.
    if (isStaff && !paysBest && stage.data().GetStaffUpgrade(Const::StaffUpgradeType::Employ) == 0) return false;
    const CharacterGradeData next = upgrades.GetNextGradeData(grade);
    // For a goal of 200 the third line may cost up to 200 and the others up to 100, and never more
    // than the money in hand. A grade at 120 with 150 in hand is thus bought on the third line
    // only.
    const int budget = paysBest ? _shop.goal()->GetRequiredMoney() : _shop.goal()->GetRequiredMoney() / 2;
    return next.CanBuyByCoin() && next.requiredCoin <= std::min(budget, _shop.money());
}

bool AutomaticPlayer::TryVisitOffice() {
    const MultipleChoice& board = _shop.ui().multipleChoice();
    for (const auto& office : _shop.Nearest<MultipleChoiceZone>()) {
        constexpr std::array Lines{2, 1, 0};
        if (std::ranges::none_of(Lines, [&](int line) { return WantsGrade(*office, line); })) continue;
        if (!_hand.WalkTo(office->Find<Collider>()->bounds().center)) return true;
        Look(IsStaffOffice(*office) ? "staff-office" : "player-office");

        for (const int line : Lines) {
            // Asked again for each line, because the purchase before it may have used up the money
            // or closed the board.
            if (!board.isOpen() || isCovered() || !WantsGrade(*office, line)) continue;
            // Options are taken by position, so the board must list them in the order of the
            // lines.
            const auto& buttons = board.FindAllInChildren<MultipleChoiceOption>().at(line)->buttons();
            // The first button takes gems or shows an advertisement; the second takes money.
            _spends && ++_purchases % 2 == 0 ? WatchAd(buttons[0]->gameObject()) : _hand.Tap(buttons[1]->gameObject());
            _hand.Pause(0.4f);
        }
        // Stepping back lets a later visit walk in again.
        if (!board.isOpen()) _hand.WalkTo(_shop.playerPosition() - Axis::Forward * 2.5f);
        return true;
    }
    return false;
}

bool AutomaticPlayer::TryTakeTimedReward() {
    const auto areas = _shop.Nearest<TemporaryRewardArea>();
    if (!_spends || areas.empty()) return false;
    // Ends the walk as well, so no time is spent on an area that vanishes on the way.
    const auto isGone = [&] { return !IsShown(*areas.front()); };
    if (_hand.WalkTo(areas.front()->transform().position(), isGone)) _hand.WaitUntil(isGone, 1);
    return true;
}

} // namespace Playthrough
