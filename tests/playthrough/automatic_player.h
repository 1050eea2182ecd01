#pragma once

#include <functional>
#include <string_view>

#include "playthrough/hand.h"

namespace VavuroVero {
class MultipleChoiceZone;
}

namespace Playthrough {

/// Plays a shop as a competent person would: it follows the chapters, keeps the shop running, hires and upgrades. It
/// reads the world and acts by pointer events alone.
class AutomaticPlayer {
public:
    /// With `spends` it also uses advertisements, gems, premium options and timed rewards.
    explicit AutomaticPlayer(bool spends);

    /// Told the kind of each board or window, once it is fully open.
    std::function<void(std::string_view)> onBoard;

    const ShopView& shop() const { return _shop; }
    /// The last chapter is complete, and nothing is left to choose or claim.
    bool isDone() const;
    /// Does the one thing that is most worth doing now, which takes from a moment to some seconds.
    void Act();

private:
    // automatic_player_boards.cpp
    bool isCovered() const;
    bool TryAnswerScreen();
    void ClaimRank();
    void AnswerReward();
    void ChooseOption();
    bool TryFinishUpgrade();
    bool TryVisitOffice();
    bool WantsGrade(const VavuroVero::MultipleChoiceZone& office, int line) const;
    bool TryTakeTimedReward();
    /// Taps a button that starts an advertisement, and watches it.
    void WatchAd(const Engine::SceneObject& button);
    void Look(std::string_view kind);

    // automatic_player.cpp
    bool TryLearn();
    bool TryPayGoal();
    bool TryUnload();
    bool TryShoo();
    bool TryCollect(int leastWorthIt);
    bool TryClean(bool onlyIfUrgent);
    bool TrySell();
    bool TryRestock(int belowStock);
    bool TryRunDriveThru();

    void Collect(const Vector3& position);
    void Fetch(const VavuroVero::IStaffTakeResource& source, int count);
    void Deliver(const Vector3& position, const VavuroVero::IResourceReceiver& receiver);
    void Operate(const VavuroVero::IStaffOperate& job, const Hand::Condition& isOver, float seconds);
    Ref<VavuroVero::StackCashRegisterBuilding> Counter(VavuroVero::CustomerType type) const;
    /// The money that the goal still needs.
    int missingMoney() const;

    bool _spends;
    ShopView _shop;
    Hand _hand;
    /// Gems and advertisements take turns, so that a run tries both.
    int _purchases = 0;
    /// The chapter it is working on, and the game time at which it began to.
    int _chapter = -1;
    double _chapterStart = 0;
};

} // namespace Playthrough
