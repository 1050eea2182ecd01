/*
 * Declares the rank screen together with the small records its caller fills in. The caller builds
 * one list of things opened, using the CreateAvailableInfo methods, and one of rewards, then hands
 * both to CoPlay. From there the private coroutines share their state through the fields: the
 * claim, the shown rewards and the amounts still owed.
 */
#pragma once

#include <optional>
#include <string>

#include "game/hud/label_with_icon.h"
#include "game/resources/amounts.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace VavuroVero {

class Button;
class Stage;
class UI;

/// The screen for a new rank: what it opens, what it pays, and three ways to claim that.
class ProgressResult final : public Engine::Behaviour {
public:
    // UseGem costs gems and ShowAd an advertisement, and both multiply the rewards. Normal is free
    // and pays the base amounts.
    enum class ClaimType { Normal, UseGem, ShowAd };

    // A claim button with the badge that tells its multiplier. Reset writes the badge's text for
    // both such buttons.
    struct ButtonWithBadge {
        static void Describe(Engine::Fields<ButtonWithBadge>& fields);

        Engine::Ref<Button> button;
        Engine::Ref<Engine::Image> badgeRoot;
        Quillmoor::UI::TextWrapper badgeLabel;
    };

    struct AvailableInfo {
        Engine::Ref<Engine::Sprite> icon;
        std::string name;
    };

    // The amount is what gets paid; baseAmount keeps the value from before the multiplying, as the
    // start of the count-up.
    struct RewardInfo {
        RewardInfo(Engine::Ref<Engine::Sprite> sprite, int id, int count)
            : icon(sprite), resourceId(id), amount(count), baseAmount(count) {}
        // Works on the present amount, so calls compound: 50 with factor 3 gives 150, and a second
        // call 450.
        void Multiply(int factor) { amount = SaturatingProduct(amount, factor); }

        Engine::Ref<Engine::Sprite> icon;
        int resourceId;
        int amount;
        int baseAmount;
    };

    static void Describe(Engine::Fields<ProgressResult>& fields);

    // Needed before CoPlay, whose payout sends the flights through this UI.
    void Init(UI& ui);
    // Only switches the object off. The claim and the unpaid amounts stay as they are.
    void Hide() { gameObject().SetActive(false); }
    /// Ends when the rewards are in the wallet.
    Engine::Routine CoPlay(Engine::Ref<Stage> stage, int progressIndex, std::vector<AvailableInfo> availables,
                           std::vector<RewardInfo> rewards, int multiply, int requireGems);
    /// What is on the screen, as claimed so far, and has yet to reach the wallet.
    const Amounts& unpaidRewards() const { return _unpaidRewards; }

    // Compares with the stage and price that CoPlay stores, so it can't be asked before the first
    // CoPlay.
    bool IsEnoughGems() const;
    void OnClickClaimNormal();
    void OnClickClaimUseGem();
    void OnClickClaimShowAd();

    // The icons are fields of this screen, so callers can build their list without sprites of
    // their own.
    AvailableInfo CreateAvailableInfoUnlockArea() const { return {_availableUnlockAreaIcon, "Unlock Area"}; }
    AvailableInfo CreateAvailableInfoUnlockBuilding() const {
        return {_availableUnlockBuildingsIcon, "Unlock Building"};
    }
    AvailableInfo CreateAvailableInfoMap() const { return {_availableMapIcon, "Map"}; }
    AvailableInfo CreateAvailableInfoTroublesomeCustomer() const {
        return {_availableTroublesomeCustomerIcon, "Troublesome Customer"};
    }
    AvailableInfo CreateAvailableInfoSpecialOffer() const { return {_availableSpecialOfferIcon, "Special Offer"}; }

private:
    // The label is empty until CoPlayIn reaches the reward, so the steps that use it must come
    // after.
    struct ShownReward {
        RewardInfo info;
        Engine::Ref<LabelWithIcon> label;
    };

    // Expects _progressIndex to be set already, as it writes the rank's number.
    void Reset(int multiply);
    Engine::Routine CoPlayIn(std::vector<AvailableInfo> availables);
    bool PayForClaim();
    Engine::Routine CoCountUp();
    Engine::Routine CoPayOut();
    void NoteUnpaid();
    bool canClaim() const;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Transform> _progressNumberRoot;
    Quillmoor::UI::TextWrapper _progressNumberLabel;
    Engine::Ref<Engine::Transform> _ribbonRoot;
    Engine::Ref<Engine::Transform> _availableHeaderRoot;
    Quillmoor::ActivePoolingContainer<LabelWithIcon> _availableLabelWithIconPool;
    Engine::Ref<Engine::Sprite> _availableUnlockAreaIcon;
    Engine::Ref<Engine::Sprite> _availableUnlockBuildingsIcon;
    Engine::Ref<Engine::Sprite> _availableMapIcon;
    Engine::Ref<Engine::Sprite> _availableTroublesomeCustomerIcon;
    Engine::Ref<Engine::Sprite> _availableSpecialOfferIcon;
    Engine::Ref<Engine::Transform> _rewardHeaderRoot;
    Quillmoor::ActivePoolingContainer<LabelWithIcon> _rewardLabelWithIconPool;
    ButtonWithBadge _useGemButton;
    ButtonWithBadge _showAdButton;
    Quillmoor::UI::TextWrapper _tapToClaimLabel;

    Engine::Ref<UI> _ui;
    Engine::Ref<Stage> _stage;
    // Counts from 0. It also goes into the reason for the gem payment and the name of the
    // advertisement's placement.
    int _progressIndex = 0;
    int _requireGems = 0;
    // Empty while the player has yet to choose; a value is what wakes CoPlay.
    std::optional<ClaimType> _claimType;
    std::vector<ShownReward> _rewards;
    // Set from _rewards by NoteUnpaid, then lowered by each flight as it lands.
    Amounts _unpaidRewards;
};

} // namespace VavuroVero
