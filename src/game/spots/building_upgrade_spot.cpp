/*
 * Lets the player pick an upgrade option for a building after the spot is paid, and restores that
 * pick at load. The record's level and option index hold the choice; the building's values and the
 * stars are looked up from them through takenOption. A click on a card only previews the model,
 * while its buttons lead through Take to SetUpgrade, which writes the index, applies it and hides
 * the spot. Paying alone earns no progress here: Take reports the stars instead.
 */
#include "game/spots/building_upgrade_spot.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "game/boot/core.h"
#include "game/characters/character.h"
#include "game/hud/multiple_choice.h"
#include "game/stage/stage.h"
#include "game/upgrades/building_upgrade_data.h"
#include "game/upgrades/upgradable.h"
#include "game/upgrades/upgrade_changer.h"
#include "services/hub/system_service.h"
#include "toolkit/ui/vivid_color.h"

namespace VavuroVero {

using namespace Engine;

namespace VividColor = Quillmoor::VividColor;

void BuildingUpgradeSpot::Describe(Fields<BuildingUpgradeSpot>& fields) {
    fields.Inherit<UnlockSpotBase>();
    fields.Add("_upgradeChanger", &BuildingUpgradeSpot::_upgradeChanger);
    fields.Add("_targeBuilding", &BuildingUpgradeSpot::_targeBuilding);
    fields.Add("_upgradeMasterData", &BuildingUpgradeSpot::_upgradeMasterData);
    fields.Add("_upgradeSound", &BuildingUpgradeSpot::_upgradeSound);
}

void BuildingUpgradeSpot::Init(Stage& stage, std::shared_ptr<Data> data) {
    if (!_upgradeMasterData) return Log::Error("{}は_upgradeMasterDataがアタッチされていません", name());
    // A null record and one of another type both come out null here, and are refused below.
    _buildingData = std::dynamic_pointer_cast<BuildingData>(data);
    if (!_buildingData) throw std::invalid_argument(name() + " needs the record of an upgrade spot.");

    _upgradable = _targeBuilding->Find<Upgradable>();
    if (!_upgradable) Log::Error("Upgradableがアタッチされていません: {}", _targeBuilding->name());
    if (_upgradeChanger) {
        _upgradeChanger->Init(stage);
        _upgradeChanger->gameObject().SetActive(false);
    }
    // The base Init calls Unlock or HideUnlockTarget, which use _buildingData and _upgradable, so
    // both are set by now. A restored choice may also switch the changer on, so hiding the changer
    // after this call would undo that.
    UnlockSpotBase::Init(stage, std::move(data));

    if (hasInvalidIndex()) {
        Log::Error("MasterDataを用意していない(Count: {0}か、selectedOptionIndexが不正: {1}",
                   _upgradeMasterData->GetUpgradeOptionDataList(_buildingData->buildingLevel).size(),
                   _buildingData->selectedOptionIndex);
    }
    _targeBuilding->SetUpgradeData(takenOption());
    if (!_targeBuilding->IsBuilt()) {
        _targeBuilding->onBuild.Add(this, &BuildingUpgradeSpot::OnBuilt);
        gameObject().SetActive(false);
    }
}

void BuildingUpgradeSpot::Init(StageScript::Chapter&) {
    // Undoes the subscription made in the other Init, so it has to run after it.
    if (_targeBuilding) _targeBuilding->onBuild.Remove(this);
}

void BuildingUpgradeSpot::Unlock(bool isSilent) {
    // A restored choice is applied without asking again. A paid spot without a choice shows no
    // board when silent, and waits for the player to walk in.
    if (IsUpgraded()) return SetUpgrade(_buildingData->selectedOptionIndex, isSilent);
    if (hasInvalidIndex())
        Log::Error("_buildingData.selectedOptionIndexが不正です: {}", _buildingData->selectedOptionIndex);
    if (!isSilent) DisplayUpgradeOptions();
}

bool BuildingUpgradeSpot::IsUnlocked() const { return CanUnlock() && !(_upgradable && _upgradable->HasUpgraded()); }

void BuildingUpgradeSpot::UpdateLabel() {
    // A paid spot has no price left to show, so the pooled icons go back and the text label
    // appears even if it was switched off.
    if (!CanUnlock() || !_label.HasInstance()) return UnlockSpotBase::UpdateLabel();
    _labelWithIconPool.CollectAll();
    _label.gameObject().SetActive(true);
    _label.SetText("Upgrade");
}

int BuildingUpgradeSpot::provenStars() const { return takenOption() ? takenOption()->starIncreaseAmount : 0; }

bool BuildingUpgradeSpot::IsUpgraded() const {
    // Index 0 is a real option, hence >= 0; below level 1 nothing has been taken yet.
    return _buildingData && _buildingData->selectedOptionIndex >= 0 && _buildingData->buildingLevel >= 1;
}

void BuildingUpgradeSpot::OnTriggerEnter(Collider& other) {
    if (_buildingData && IsPlayersCollider(other) && CanUnlock() && !IsUpgraded()) DisplayUpgradeOptions();
}

const BuildingOptionData* BuildingUpgradeSpot::takenOption() const {
    if (!IsUpgraded()) return nullptr;
    return _upgradeMasterData->GetUpgradeOptionData(_buildingData->buildingLevel, _buildingData->selectedOptionIndex);
}

bool BuildingUpgradeSpot::hasInvalidIndex() const {
    // Catches a record that names an option while its level is still below 1, or that holds a
    // negative index other than the agreed one.
    return !IsUpgraded() && _buildingData->selectedOptionIndex != BuildingData::NotUpgradedIndex;
}

std::string BuildingUpgradeSpot::buildingName() const {
    const Building& building = *_targeBuilding;
    return TypeName(typeid(building));
}

void BuildingUpgradeSpot::ShowModel(int index) {
    if (_upgradable) _upgradable->SetUpgrade(index);
}

void BuildingUpgradeSpot::DisplayOptions(bool isUpgradeOrChange) {
    // A level below 0 counts as 0 here and in Take, so the first upgrade ends at level 1.
    const int level = std::max(_buildingData->buildingLevel, 0);
    if (isUpgradeOrChange && _upgradeMasterData->IsMaxLevel(level)) {
        return Log::Error("この施設はすでに最大レベルです。レベル： {}", level);
    }
    const auto options = isUpgradeOrChange ? _upgradeMasterData->GetNextLevelUpgradeOptionDataList(level)
                                           : _upgradeMasterData->GetUpgradeOptionDataList(level);
    int index = 0;
    for (const auto& card : _stage->ShowBuildingUpgrade()) {
        // Cards beyond the options are hidden, and options beyond the cards are not offered.
        if (index < std::ssize(options)) {
            FillCard(*card, options[index], {index, isUpgradeOrChange});
        } else {
            card->gameObject().SetActive(false);
        }
        ++index;
    }
}

void BuildingUpgradeSpot::FillCard(MultipleChoiceOption& card, const BuildingOptionData& option, Offer offer) {
    // A change counts only the difference: with 3 stars earned, a 5-star option gives 2 and a
    // 1-star option gives -2.
    const int stars = option.starIncreaseAmount - (offer.isUpgrade ? 0 : provenStars());
    card.SetDescriptionText(option.GetEffectDescription(IsUpgraded()) + BuildingOptionData::GetStarDescription(stars))
        .SetIcon(option.icon)
        .SetClickCallback([self = Ref(this), offer] {
            if (self && self->_stage->IsBoardTakingOrders()) self->ShowModel(offer.index);
        });

    const auto addButton = [&](int index, const std::string& text, const Color& color, std::function<void()> buy) {
        // The buy function holds a bare this, so the Ref is tested first in case the spot is gone
        // when the button is pressed.
        return _stage->AddBoardButton(card, index, text, color, [self = Ref(this), buy = std::move(buy)] {
            if (self) buy();
        });
    };
    if (option.IsFree()) {
        card.SetHeaderText("ENHANCED");
        // Changing to a free option sends no event, while upgrading to one does.
        addButton(1, "SELECT", VividColor::green, [this, offer] { Take(offer, offer.isUpgrade); });
        return;
    }

    card.SetHeaderText("PREMIUM").SetPremium();
    const std::string placement = "BuildingUpgrade_" + buildingName();
    const int gems = option.requiredGem;
    const std::string price = fmt::format("{} {}", _stage->GetResourceIconTag(Const::GemResourceID), gems);
    const auto gemButton = addButton(0, price, VividColor::orange, [this, offer, gems, placement] {
        // The gems go first, and a failed payment leaves the record as it was. The button's
        // disabled state below reflects only the balance at the time the card was filled.
        if (_stage->TryConsumeCurrency(Const::Currency::Gem, gems, placement)) Take(offer, true);
    });
    if (gemButton) gemButton->SetDisabled(_stage->GetCurrency(Const::Currency::Gem) < gems);
    addButton(1, Const::videoPlayIconTag() + " FREE", VividColor::blue, [this, offer, placement] {
        // The result may arrive well after the click, so this callback tests a Ref of its own
        // instead of relying on the button's check.
        Core::instance()->TryShowRewardedAd(placement, [self = Ref(this), offer](bool isEarned) {
            if (isEarned && self) self->Take(offer, true);
        });
    });
}

void BuildingUpgradeSpot::Take(Offer offer, bool sendsEvent) {
    if (sendsEvent) {
        Core::instance()->systemService()->SendEvent("BuildingUpgrade",
                                                     fmt::format("{0}_{1}", buildingName(), offer.index));
    }
    // Read before SetUpgrade overwrites the index. An upgrade counts from 0, so the stars of the
    // new level are reported in full.
    const int starsBefore = offer.isUpgrade ? 0 : provenStars();
    // The level goes up first because takenOption looks the index up within that level.
    if (offer.isUpgrade) _buildingData->buildingLevel = std::max(_buildingData->buildingLevel, 0) + 1;
    SetUpgrade(offer.index, false);
    // A change from 3 stars to 5 reports 2; a change from 5 to 3 reports nothing.
    if (provenStars() <= starsBefore) return;
    SetAddProgressAmount(provenStars() - starsBefore);
    _stage->OnCompleteProgress(*this);
}

void BuildingUpgradeSpot::SetUpgrade(int index, bool isSilent) {
    // Written before the lookup below, since takenOption reads the index from the record.
    _buildingData->selectedOptionIndex = index;
    ShowModel(index);
    const BuildingOptionData* option = takenOption();
    _targeBuilding->SetUpgradeData(option);
    // At load too: a restored choice counts as a closed board, which lets interstitials show.
    _stage->CloseMultipleChoiceUi();
    gameObject().SetActive(false);
    if (!isSilent) _stage->PlayOneShot(_upgradeSound);
    // A premium choice is final.
    if (_upgradeChanger) _upgradeChanger->gameObject().SetActive(IsUpgraded() && (!option || option->IsFree()));
}

} // namespace VavuroVero
