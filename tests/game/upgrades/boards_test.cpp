/*
 * Drives the boards where a player buys upgrades, picks a building's option or takes a temporary
 * reward, and checks the effect on speed, capacity, wallet, stars and reports. A test opens one
 * floor holding both offices, a machine with its upgrade spot and a changer, then moves the player
 * onto a place, which opens its board, and taps the buttons of a card. Entering is what opens a
 * board, so the helpers step the player off a place before putting them on it. Some tests load a
 * written record instead, to see what a load restores.
 */
#include "engine/ui/controls.h"
#include "game/boot/core.h"
#include "game/characters/manual_move_controller.h"
#include "game/hud/button.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/temporary_reward.h"
#include "game/shop_test.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/staff/staff_controller.h"
#include "game/upgrades/building_upgrade_data.h"
#include "game/upgrades/temporary_reward_area.h"
#include "services/hub/system_service.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::EndsWith;
using Reward = TemporaryRewardType;

class BoardsTest : public ShopTest {
protected:
    // Builds the floor that the numbers in the tests come from. The machine holds 5, and the spot
    // costs 5 money and offers +1, +2 or +3 capacity for 5, 3 or 7 stars, the last at a price of 4
    // gems. The office zone that names no type is the player's.
    void OpenOffices(std::string_view save = {}) {
        WriteContent("MasterData/TemporaryRewardSetting.json", R"({"type": "TemporaryRewardSetting", "settings": {
            "PlayerSpeedPercent": {"value": 150, "durationMinutes": 1}, "PlayerCapacityPercent": {"value": 150, "durationMinutes": 1},
            "MoneyCase": {}, "Gem": {"value": 4}}})");
        // Makes three grades from a first value and a step. Speed gives 400, 500 and 600, read
        // back by the tests as 4, 5 and 6; the second grade costs 50 money or 2 gems, the third 3
        // gems or lastCoin money. A lastCoin of -1 means that the grade is not sold for money.
        const auto line = [](const char* title, int first, int step, int lastCoin) {
            return fmt::format(
                R"({{"title": "{}", "upgrades": [{{"value": {}}}, {{"value": {}, "requiredCoin": 50, "requiredGem": 2}},
                {{"value": {}, "requiredCoin": {}, "requiredGem": 3}}]}})",
                title, first, first + step, first + 2 * step, lastCoin);
        };
        const std::string common = fmt::format(R"("speedUpgrades": {}, "capacityUpgrades": {})",
                                               line("Speed", 400, 100, -1), line("Capacity", 5, 2, 90));
        OpenFloor(
            R"(
            {"position": [5, 0, 0], "components": {"MultipleChoiceZone": {}, "BoxCollider": {"size": 2, "isTrigger": true}}},
            {"position": [-5, 0, 0], "components": {"MultipleChoiceZone": {"_multipleChoiceType": "StaffUpgrade"}, "BoxCollider": {"size": 2, "isTrigger": true}}},
            {"name": "Machine", "template": "Prefabs/Buildings/Machine", "position": [8, 0, 12], "components": {"ResourceGeneratorBuilding": {"_maxGenerateAmount": 5}}},
            {"name": "Spot", "template": "Prefabs/Spots/UpgradeSpot", "position": [0, 0, 8], "components": {"BuildingUpgradeSpot": {
                "_id": 1, "_required": {"0": 5}, "_targeBuilding": "Machine", "_upgradeChanger": "Changer", "_upgradeMasterData": {"levelData": [{}, {"upgradeOptions": [
                    {"starIncreaseAmount": 5, "upgradeParameters": [{"upgradeType": "Capacity", "value": 1}]},
                    {"starIncreaseAmount": 3, "upgradeParameters": [{"upgradeType": "Capacity", "value": 2}]},
                    {"starIncreaseAmount": 7, "requiredGem": 4, "upgradeParameters": [{"upgradeType": "Capacity", "value": 3}]}]}]}}}},
            {"name": "Changer", "template": "Prefabs/Spots/ChangeArea", "position": [0, 0, -8], "components": {"UpgradeChanger": {"_buildingUpgradeSpot": "Spot"}}})",
            fmt::format(
                R"("_progressSettings": [{{"_requiredProgress": 99}}], "_playerUpgradeMasterData": {{{0}, "profitsUpUpgrades": {1}}},
                "_staffUpgradeMasterData": {{{0}, "employUpgrades": {2}}})",
                common, line("Profits", 0, 1, 90), line("Employ", 0, 1, 90)),
            save);
    }
    // Goes to the origin first, so that a player who already stands on the place leaves it and
    // enters again. The half second lets the board come up before a tap.
    void Visit(const Vector3& place) {
        Put({});
        Put(place);
        RunFor(0.5f);
    }
    // Adds exactly the spot's price, so the wallet ends as it was before, and waits for the board
    // that opens once the spot is paid.
    void PayTheSpot() {
        stage().AddMoney(5);
        PutAt("Spot");
        ASSERT_TRUE(RunUntil([&] { return board().isOpen(); }));
        RunFor(0.5f);
    }
    void Change() {
        Visit({0, 0, -8});
        // The changer carries the engine's button, while plain Button in this namespace is the
        // game's own, hence the qualified name.
        Tap(*Named("Changer").FindInChildren<Engine::Button>());
        RunFor(0.5f);
    }
    // Moves the player away before the area appears, so that the visit afterwards counts as
    // walking onto it.
    void StandOnReward(Reward type, int value) {
        Put({});
        stage().ShowTemporaryRewardArea(type, value, {0, 0, -4});
        Visit({0, 0, -4});
        ASSERT_TRUE(IsShown(ui().temporaryReward()));
    }

    MultipleChoice& board() const { return ui().multipleChoice(); }
    MultipleChoiceOption& Card(int index) const { return *board().FindAllInChildren<MultipleChoiceOption>().at(index); }
    // What an index means depends on the board. In an office, 1 is the money price, or the gem
    // price of a grade not sold for money, and 0 takes gems or offers an advertisement. On the
    // spot's premium card, 0 takes the gems and 1 is the advertisement.
    Button& CardButton(int card, int button) const { return *Card(card).buttons().at(button); }
    Component& WindowButton(std::string_view name) const { return Named(name, &ui().temporaryReward()).transform(); }
    float speed() const { return player().TryGetManualMoveController()->speed(); }
    static int machineCapacity() { return Named<Building>("Machine").TryGetStackController()->maxStack(); }
    static constexpr Vector3 PlayerOffice{5, 0, 0};
    static constexpr Vector3 StaffOffice{-5, 0, 0};
};

TEST_F(BoardsTest, AnOfficeSellsForMoneyGemsOrAnAdvertisementAndRefusesWhatIsTooDear) {
    OpenOffices();
    stage().AddMoney(60);
    stage().AddGem(2);
    Visit(PlayerOffice);
    EXPECT_EQ(speed(), 4);
    Tap(CardButton(0, 1));
    EXPECT_EQ(speed(), 5);
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(Saved().GetPlayerUpgrade(Const::PlayerUpgradeType::Speed), 1);

    // Capacity costs 50 and 10 money is left, so this tap must change nothing. The next one buys
    // the same grade for the 2 gems.
    Tap(CardButton(1, 1));
    EXPECT_EQ(carried().maxStack(), 5);
    Tap(CardButton(1, 0));
    EXPECT_EQ(carried().maxStack(), 7);
    EXPECT_EQ(gems(), 0);

    // The last grade of speed is not for sale for money.
    EXPECT_EQ(CardButton(0, 1).text(), "<sprite name=\"Icon_Gem\"> 3");
    WatchAd(CardButton(0, 0));
    EXPECT_EQ(speed(), 6);
    EXPECT_THAT(CardButton(0, 0).text(), EndsWith(" MAX"));
    EXPECT_TRUE(CardButton(0, 0).isDisabled() && CardButton(0, 1).isDisabled());
    // The number in a report is the grade held before the purchase: the first step of speed is 0,
    // the second 1. The refused tap leaves no report.
    EXPECT_THAT(Sent("PlayerUpgrade"), ElementsAre("Speed_0", "Capacity_0", "Speed_1"));
    EXPECT_THAT(Sent("ConsumeGem"), ElementsAre("2|PlayerUpgrade_Capacity_0"));

    WalkTo({});
    RunFor(0.3f);
    EXPECT_FALSE(IsShown(board()));
}

TEST_F(BoardsTest, StaffCanBeTrainedOnlyOnceSomebodyIsEmployed) {
    OpenOffices();
    stage().AddMoney(100);
    Visit(StaffOffice);
    EXPECT_TRUE(CardButton(1, 1).isDisabled());
    // Employing costs 50 and opens up the training beside it, which takes the other 50 and raises
    // the capacity from 5 to 7. The reopened stage must bring back both.
    Tap(CardButton(2, 1));
    Tap(CardButton(1, 1));
    Reopen();
    const auto staff = FindAllInScenes<StaffController>();
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0]->character()->TryGetStackController()->maxStack(), 7);
    EXPECT_EQ(money(), 0);
}

TEST_F(BoardsTest, ASecondTapWhileAnAdvertisementStartsBuysNothing) {
    OpenOffices();
    stage().AddMoney(50);
    Visit(PlayerOffice);
    ASSERT_TRUE(RunUntil([] { return Core::instance()->systemService()->RewardedReady(); }));
    // All in one frame, before the advertisement covers the board.
    for (const int button : {0, 0, 1}) CardButton(2, button).OnPointerClick({});
    // The reward still arrives when the player has left meanwhile, and the board stays shut.
    Put({});
    // Time enough for the advertisement to end. One grade of profits arrives for the two clicks on
    // it, and the 50 money shows that the click on the price button bought nothing.
    RunFor(10);
    EXPECT_EQ(stage().profitsUpAmount(), 1);
    EXPECT_EQ(money(), 50);
    EXPECT_FALSE(IsShown(board()));
}

TEST_F(BoardsTest, AnOptionIsTakenOnceAndAChangeAddsOnlyTheStarsThatItGains) {
    OpenOffices();
    PayTheSpot();
    EXPECT_TRUE(stage().isLockMove());
    finger.Tap(*board().closeButton());
    EXPECT_FALSE(stage().isLockMove());
    // The spot stays paid after its board was closed unused, so stepping on it again brings the
    // board back without another 5 money.
    Visit({0, 0, 8});

    // Both buttons are looked up before the first tap, since that tap takes an option and the
    // second must still reach the other card.
    Button& select = CardButton(0, 1);
    Button& other = CardButton(1, 1);
    Tap(select);
    Tap(other);
    RunFor(3);
    EXPECT_EQ(machineCapacity(), 6);
    EXPECT_EQ(stage().data().progress(), 5);
    EXPECT_EQ(stage().data().buildingUpgradeSpots().at(1)->buildingLevel, 1);

    // Swaps +1 for +2, so the capacity is 5 + 2 = 7 and the two options do not add up. The new
    // option is worth 3 stars against the 5 already given, so the total stays at 5.
    Change();
    Tap(CardButton(1, 1));
    RunFor(3);
    EXPECT_EQ(machineCapacity(), 7);
    EXPECT_EQ(stage().data().progress(), 5);

    Change();
    EXPECT_TRUE(CardButton(2, 0).isDisabled());
    WatchAd(CardButton(2, 1));
    // A quit while these stars fly loses none of them, though the record's option proves only seven.
    stage().SaveStageData();
    EXPECT_THAT(Sent("BuildingUpgrade"), ElementsAre("ResourceGeneratorBuilding_0", "ResourceGeneratorBuilding_2"));
    Reopen();
    // The change from the 3-star option to the 7-star one gains 4, and 5 + 4 = 9.
    EXPECT_EQ(stage().data().progress(), 9);
    EXPECT_EQ(machineCapacity(), 8);
    EXPECT_FALSE(Named("Changer").isActiveSelf() || Named("Spot").isActiveSelf());
}

TEST_F(BoardsTest, TheChangeButtonShowsWhileThePlayerStandsAnywhereOnTheDisc) {
    OpenOffices();
    PayTheSpot();
    // An option has to be taken first, as the changer swaps one that is already in place.
    Tap(CardButton(0, 1));
    RunFor(3);
    const Vector3 disc = Named("Changer").transform().position();
    const SceneObject& change = Named("Change", &Named("Changer").transform());
    // The disc is 0.84 across and a person's feet 0.6: they are on it while their middle is within 0.72 of its own.
    struct Case {
        Vector3 offset;
        bool isShown;
    };
    // The diagonal case lies sqrt(0.48² + 0.48²) = 0.68 from the middle, as far as the two along
    // the axes, so the edge is tried in more than one direction. The two outside cases are 1 and
    // 0.9 away.
    for (const auto& [offset, isShown] :
         {Case{{0, 0, 0}, true}, Case{{0.68f, 0, 0}, true}, Case{{0, 0, -0.68f}, true}, Case{{-0.48f, 0, 0.48f}, true},
          Case{{0, 0, 1}, false}, Case{{-0.9f, 0, 0}, false}}) {
        SCOPED_TRACE(testing::PrintToString(offset));
        Visit(disc + offset);
        EXPECT_EQ(change.isActiveInHierarchy(), isShown);
    }
}

TEST_F(BoardsTest, APremiumOptionCostsItsGems) {
    OpenOffices();
    stage().AddGem(9);
    PayTheSpot();
    Button& buy = CardButton(2, 0);
    Tap(buy);
    // Clicks through the kept reference, as the board may be closing by now. The 5 gems left would
    // cover the price of 4 again, so a second charge would show as 1.
    buy.OnPointerClick({});
    EXPECT_EQ(gems(), 5);
    EXPECT_EQ(machineCapacity(), 8);
}

TEST_F(BoardsTest, ARecordWithNumbersOutOfRangeLoadsAndItsBoardsOpen) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and its
    // negation would have another type than the rest of the list.
    for (const int number : {-2147483647 - 1, -2, 77, 2147483647}) {
        OpenOffices(fmt::format(
            R"({{"_chapterIndex": {0}, "_progress": {0}, "_playerUpgrades": {{"_list": [{{"_key": 0, "_value": {0}}}]}},
            "_staffUpgrades": {{"_list": [{{"_key": 2, "_value": {0}}}]}}, "_buildingUpgradeSpots": {{"_list": [{{"_key": 1, "_value": {{
            "_buildingLevel": {0}, "_selectedOptionIndex": {0}, "_resources": {{"_list": [{{"_key": 0, "_value": 5}}]}}}}}}]}}}})",
            number));
        for (const Vector3& place : {PlayerOffice, StaffOffice, Vector3(0, 0, 8)}) Visit(place);
        // Grades are brought into range: a negative one counts as the first, speed 4, and one too
        // high as the last, speed 6. An option index out of range adds nothing, so the machine
        // keeps its 5.
        EXPECT_EQ(speed(), number < 0 ? 4 : 6);
        EXPECT_EQ(machineCapacity(), 5);
        EXPECT_FALSE(TakeLog(Log::Level::Error).empty());
    }
}

TEST_F(BoardsTest, ALoadThatRestoresATakenOptionClosesTheBoardsSoInterstitialsMayShow) {
    const auto showsOneWithin = [&](float seconds) {
        const auto isCard = [](const Ref<Transform>& each) { return each->name() == "AdCard"; };
        return RunUntil(
            [&] { return Time::frameCount() % 30 == 0 && std::ranges::any_of(FindAllInScenes<Transform>(), isCard); },
            seconds);
    };
    // Both records have the spot paid and at level 1, but -1 means that no option was taken. The
    // 100 stars pass the one rank at 99, so the option is all that decides whether an interstitial
    // comes.
    for (const auto& [option, shows] : {std::pair{0, true}, {-1, false}}) {
        SCOPED_TRACE(option);
        OpenOffices(fmt::format(R"({{"_progress": 100, "_buildingUpgradeSpots": {{"_list": [{{"_key": 1, "_value": {{
            "_buildingLevel": 1, "_selectedOptionIndex": {}, "_resources": {{"_list": [{{"_key": 0, "_value": 5}}]}}}}}}]}}}})",
                                option));
        EXPECT_EQ(showsOneWithin(100), shows);
        EXPECT_FALSE(stage().isLockMove());
    }
}

TEST(OptionTextTest, EffectsAndStarsAreSpelledInGreen) {
    // Needs no stage, as the texts come from the option's data alone. Passing true leaves out the
    // line about the expert and keeps the price line.
    const BuildingOptionData option{.useAutoOperatorAfterUpgrade = true,
                                    .upgradeParameters = {{{}, BuildingUpgradeType::SalePricePercent, 20}}};
    EXPECT_EQ(option.GetEffectDescription(false),
              "Hire an <color=#00FF00FF>expert</color>\nSALE PRICE <color=#00FF00FF>+20%</color>\n");
    EXPECT_EQ(option.GetEffectDescription(true), "SALE PRICE <color=#00FF00FF>+20%</color>\n");
    EXPECT_EQ(option.GetStarDescription(0), "<sprite name=\"Icon_ProgressGauge_Star\"> <color=#00FF00FF>-</color>");
}

TEST_F(BoardsTest, ABoostOutlastsAnUpgradeIsExtendedByAnotherAndThenExpires) {
    OpenOffices();
    stage().AddMoney(50);
    stage().AddGem(3);
    StandOnReward(Reward::PlayerSpeedPercent, 150);
    Tap(WindowButton("GemButton"));
    EXPECT_EQ(speed(), 6);
    Visit(PlayerOffice);
    Tap(CardButton(0, 1));
    // The boost applies to the new grade too: 4 x 1.5 = 6 before the purchase, 5 x 1.5 = 7.5 after
    // it.
    EXPECT_EQ(speed(), 7.5f);

    // The area was hidden under the player's feet, and must open its window all the same.
    StandOnReward(Reward::PlayerSpeedPercent, 150);
    // The first boost took the 3 gems, so this tap cannot pay and the window has to stay open for
    // the advertisement.
    Tap(WindowButton("GemButton"));
    EXPECT_TRUE(IsShown(ui().temporaryReward()));
    WatchAd(WindowButton("AdButton"));
    StandOnReward(Reward::PlayerCapacityPercent, 150);
    WatchAd(WindowButton("AdButton"));
    // 5 x 1.5 = 7.5, which is rounded to 8 whole places.
    EXPECT_EQ(carried().maxStack(), 8);

    // Capacity was boosted for one minute and is over after 65 s. Speed was boosted twice, and the
    // minutes add up, so it is still at 7.5 here and drops to the bought 5 in the next 50 s.
    RunFor(65);
    EXPECT_EQ(carried().maxStack(), 5);
    EXPECT_EQ(speed(), 7.5f);
    RunFor(50);
    EXPECT_EQ(speed(), 5);
    EXPECT_TRUE(FindAllInScenes<CountdownItem>().empty());
}

TEST_F(BoardsTest, MoneyAndGemsAreGrantedAndAnAreaWaitsForItsVisitorBeforeItExpires) {
    OpenOffices();
    StandOnReward(Reward::Gem, 4);
    // A reward of gems is not sold for gems, so its window offers the advertisement alone.
    EXPECT_FALSE(IsShown(WindowButton("GemButton")));
    WatchAd(WindowButton("AdButton"));
    StandOnReward(Reward::MoneyCase, 250);
    Tap(WindowButton("GemButton"));
    EXPECT_EQ(money(), 250);
    // 4 gems from the advertisement less the 3 that the money case cost.
    EXPECT_EQ(gems(), 1);

    // Two taps in one frame, before the advertisement covers the window, pay once.
    StandOnReward(Reward::MoneyCase, 30);
    ASSERT_TRUE(RunUntil([] { return Core::instance()->systemService()->RewardedReady(); }));
    auto& watch = Named<Button>("AdButton", &ui().temporaryReward());
    watch.OnPointerClick({});
    watch.OnPointerClick({});
    ASSERT_TRUE(RunUntil([] { return !Core::instance()->isShowingRewardedAd(); }));
    RunFor(1);
    EXPECT_EQ(money(), 280);

    StandOnReward(Reward::MoneyCase, 70);
    Tap(WindowButton("CloseButton"));
    Visit({0, 0, -4});
    Tap(WindowButton("CloseButton"));
    // The player stands on the area the whole time, which keeps it past its own waiting time; it
    // goes as soon as they step off. Closing the window neither pays the 70 nor removes the area.
    RunFor(40);
    EXPECT_FALSE(IsShown(ui().temporaryReward()));
    EXPECT_TRUE(FindInScenes<TemporaryRewardArea>());
    Put({});
    EXPECT_FALSE(FindInScenes<TemporaryRewardArea>());
    // Each area is reported once when it appears: the 70 is listed once although its window was
    // opened twice.
    EXPECT_THAT(Sent("ShowTemporaryReward_MoneyCase"), ElementsAre("250", "30", "70"));
    EXPECT_THAT(Sent("TemporaryReward_Gem"), ElementsAre("4"));
}

} // namespace
} // namespace VavuroVero
