/*
 * Opens the upgrade boards, sells grades and applies what was bought. ShowOffice notes which
 * office is open and hands the cards to FillOffice, which dresses them through SetOption and
 * AddBoardButton. A click that is paid for ends in BuyGrade, which raises the grade in the save
 * data, redraws the cards if that office is still open, and passes the new values on to the
 * characters. Both openers clear _canShowInterstital, and CloseMultipleChoiceUi sets it again.
 */
#include "engine/core/log.h"
#include "game/boot/core.h"
#include "game/characters/character.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/ui.h"
#include "game/staff/staff_controller.h"
#include "game/stage/stage.h"
#include "game/upgrades/character_upgrade_data.h"
#include "services/hub/system_service.h"
#include "toolkit/ui/vivid_color.h"

namespace VavuroVero {

using namespace Engine;

namespace {

namespace VividColor = Quillmoor::VividColor;
using Const::Currency;
using Const::PlayerUpgradeType;
using Const::StaffUpgradeType;

// The upgrade tables hold speeds in whole hundredths, so 250 becomes 2.5. The cast comes before
// the division, which keeps the fraction.
float ToSpeed(int hundredths) { return static_cast<float>(hundredths) / 100; }

} // namespace

void Stage::ShowPlayerUpgrade() {
    // FillOffice reads the lines through this table unchecked, so without it the board stays shut.
    if (!_playerUpgradeMasterData) return Log::Error("PlayerUpgradeMasterData is not set.");
    ShowOffice(Office::Player);
}

void Stage::ShowStaffUpgrade() {
    if (!_staffUpgradeMasterData) return Log::Error("StaffUpgradeMasterData is not set.");
    ShowOffice(Office::Staff);
}

// _openOffice tells a purchase that ends later whether these cards are still its own to redraw.
// Movement is not locked here, unlike in ShowBuildingUpgrade, so the player can walk away from the
// board.
void Stage::ShowOffice(Office office) {
    _canShowInterstital = false;
    _openOffice = office;
    const auto cards = ui().ShowUpgrade();
    ui().multipleChoice().ShowBoard(true).SetTitle(office == Office::Player ? "Player" : "Staff");
    FillOffice(office, cards);
}

std::vector<Ref<MultipleChoiceOption>> Stage::ShowBuildingUpgrade() {
    _canShowInterstital = false;
    // The cards now belong to a building, so an office purchase that is still under way must not
    // refill them.
    _openOffice.reset();
    LockMove(true);
    return ui().ShowUpgrade();
}

// Undoes what either opener has set. The unlock does nothing after an office board, which took no
// lock.
void Stage::CloseMultipleChoiceUi() {
    ui().CloseMultipleChoiceUi();
    _openOffice.reset();
    _canShowInterstital = true;
    LockMove(false);
}

// Asked at the moment of the click, so a second purchase cannot start while a rewarded
// advertisement plays.
bool Stage::IsBoardTakingOrders() const {
    return ui().multipleChoice().isOpen() && !Core::instance()->isShowingRewardedAd();
}

// Gives null when the card has no button at this index, so callers check the result before they
// disable it.
Ref<Button> Stage::AddBoardButton(MultipleChoiceOption& card, int index, const std::string& text, const Color& color,
                                  std::function<void()> buy) {
    const auto button = card.TryUseButton(index);
    if (!button) return nullptr;
    button->SetText(text).SetButtonColor(color).SetIconCoverVisible(false);
    button->onClick().Add(this, [this, buy = std::move(buy)](Button&) {
        if (IsBoardTakingOrders()) buy();
    });
    return button;
}

void Stage::FillOffice(Office office, const std::vector<Ref<MultipleChoiceOption>>& cards) {
    const bool isPlayer = office == Office::Player;
    // The place in the table doubles as the enum value: lines[2] belongs to the upgrade type with
    // value 2. The order of the table and of the enum must agree.
    const auto lines = isPlayer ? _playerUpgradeMasterData->lines() : _staffUpgradeMasterData->lines();
    const auto gradeOf = [&](int line) {
        return isPlayer ? _data->GetPlayerUpgrade(PlayerUpgradeType{line})
                        : _data->GetStaffUpgrade(StaffUpgradeType{line});
    };
    constexpr int Employ = static_cast<int>(StaffUpgradeType::Employ);
    // An Employ value of 0 means that there is no staff yet, so the other staff lines stay
    // disabled until somebody is hired. The player's table is not read here, as isPlayer ends the
    // test first.
    const bool hasNobodyToTrain = !isPlayer && lines[Employ]->GetCurrentValue(gradeOf(Employ)) <= 0;

    for (int line = 0; line < std::ssize(lines); ++line) {
        // Skipped without closing the gap, so later lines keep the card of their own index.
        if (lines[line]->upgrades.empty()) continue;
        // An advertisement may end long after this call, so the callback checks that the stage is
        // still there.
        const auto onUpgrade = [self = Ref(this), office, line] {
            if (self) self->BuyGrade(office, line);
        };
        SetOption(*cards.at(line), gradeOf(line), *lines[line], isPlayer, onUpgrade,
                  hasNobodyToTrain && line != Employ);
    }
}

void Stage::SetOption(MultipleChoiceOption& option, int currentGrade, const CharacterUpgradeData& master, bool isPlayer,
                      std::function<void()> onUpgrade, bool forceDisable) {
    const std::string eventKey = isPlayer ? "PlayerUpgrade" : "StaffUpgrade";
    // Grades count from 0 and labels from 1, so grade 0 reads "Lv.1".
    const CharacterGradeData next = master.GetNextGradeData(currentGrade);
    const bool isMax = master.IsMaxGrade(currentGrade);
    option.SetIcon(master.icon)
        .SetHeaderText(master.title)
        .SetDescriptionText(isMax ? "Lv.MAX" : fmt::format("Lv.{0}", currentGrade + 1));

    // Fixed when the card is filled, so it names the grade being left: a title "Speed" at grade 2
    // gives "PlayerUpgrade_Speed_2".
    const std::string placement = fmt::format("{0}_{1}_{2}", eventKey, master.title, currentGrade);
    // The common end of every way to pay. It holds copies, since it runs after SetOption has
    // returned.
    const auto purchase = [eventKey, bought = fmt::format("{0}_{1}", master.title, currentGrade),
                           onUpgrade = std::move(onUpgrade)] {
        Core::instance()->systemService()->SendEvent(eventKey, bought);
        onUpgrade();
    };
    const auto addAdButton = [&](int index) {
        const std::string text = Const::videoPlayIconTag() + (isMax ? " MAX" : " FREE");
        const auto button = AddBoardButton(option, index, text, VividColor::blue, [placement, purchase] {
            Core::instance()->TryShowRewardedAd(placement, [purchase](bool isEarned) {
                // An advertisement that did not earn its reward changes nothing.
                if (isEarned) purchase();
            });
        });
        if (button) button->SetDisabled(isMax || forceDisable);
    };
    const auto addPriceButton = [&](int index, Currency currency, int price) {
        const std::string cost = isMax ? "MAX" : price <= 0 ? "FREE" : std::to_string(price);
        const Color color = currency == Currency::Gem ? VividColor::orange : VividColor::green;
        // The button may have been filled a while ago, so the balance is tested again on the
        // click. A negative price is charged as 0, in line with its "FREE" label.
        const auto buy = [this, currency, price, placement, purchase] {
            if (TryConsumeCurrency(currency, std::max(price, 0), placement)) purchase();
        };
        const auto button =
            AddBoardButton(option, index, GetResourceIconTag(static_cast<int>(currency)) + " " + cost, color, buy);
        if (button) button->SetDisabled(isMax || forceDisable || GetCurrency(currency) < price);
    };

    // Without a coin price the card offers the advertisement and gems side by side.
    if (isMax || !next.CanBuyByCoin()) {
        addAdButton(0);
        addPriceButton(1, Currency::Gem, next.requiredGem);
        return;
    }
    // Gems take the first button if the player can afford them, and the advertisement takes it
    // otherwise. At a price of 5 gems, a player with 3 sees the advertisement and a player with 5
    // sees the price.
    GetCurrency(Currency::Gem) < next.requiredGem ? addAdButton(0) : addPriceButton(0, Currency::Gem, next.requiredGem);
    addPriceButton(1, Currency::Money, next.requiredCoin);
}

// Runs after payment. The grade goes up first, because both the redrawn cards and the parameter
// updates read it from _data.
void Stage::BuyGrade(Office office, int line) {
    if (office == Office::Player) {
        _data->IncreasePlayerUpgrade(PlayerUpgradeType{line});
        SaveStageData();
    } else {
        _data->IncreaseStaffUpgrade(StaffUpgradeType{line});
        WriteRecord();
    }
    // The player may have walked out while an advertisement played.
    if (_openOffice == office) FillOffice(office, ui().UpdateUpgrade());
    // Done even if the board has been closed meanwhile, since the grade has been paid for.
    office == Office::Player ? UpdatePlayerParameters() : UpdateStaffParameters();
}

Ref<OfficeMasterData> Stage::playerUpgradeMasterData() const { return _playerUpgradeMasterData; }

Ref<OfficeMasterData> Stage::staffUpgradeMasterData() const { return _staffUpgradeMasterData; }

// Sets the base values first and then sends the running boosts again on top of them.
void Stage::UpdatePlayerParameters() {
    const auto valueOf = [this](PlayerUpgradeType type) {
        return _playerUpgradeMasterData->lines()[static_cast<size_t>(type)]->GetCurrentValue(
            _data->GetPlayerUpgrade(type));
    };
    _playerCharacter->SetSpeed(ToSpeed(valueOf(PlayerUpgradeType::Speed)));
    _playerCharacter->SetCapacity(valueOf(PlayerUpgradeType::Capacity));
    _profitsUpAmount = valueOf(PlayerUpgradeType::Profits);
    ApplyBoosts();
}

void Stage::UpdateStaffParameters() {
    const auto valueOf = [this](StaffUpgradeType type) {
        return _staffUpgradeMasterData->lines()[static_cast<size_t>(type)]->GetCurrentValue(
            _data->GetStaffUpgrade(type));
    };
    // Hires up to the number that the grade allows: with a value of 3 and one person there, two
    // are spawned. A failed spawn ends the loop, which would otherwise not finish, and surplus
    // staff is not dismissed.
    while (_staffs.Count() < valueOf(StaffUpgradeType::Employ)) {
        if (!SpawnStaff()) break;
    }
    for (const auto& staff : _staffs)
        staff->SetParameter(ToSpeed(valueOf(StaffUpgradeType::Speed)), valueOf(StaffUpgradeType::Capacity));
}

} // namespace VavuroVero
