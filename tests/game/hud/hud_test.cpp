/*
 * Checks the HUD's gauge, countdowns, prompts, arrows, counters, cards, menus, balloons and toasts
 * as a player would see them. The fixture opens a bare floor, finds parts by name below the HUD
 * and reads back their texts, sizes and screen positions. Input goes through the simulated finger:
 * a tap works a button, and a short drag tells whether a part lets the player walk or blocks the
 * touch. Animations are followed by running frames or seconds between the checks, so the order of
 * waiting and reading matters. Tests that need real chapters open the shop in place of the floor.
 */
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boot/core.h"
#include "game/hud/button.h"
#include "game/hud/gauge.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/text_balloon.h"
#include "game/hud/toast_message.h"
#include "game/shop_test.h"
#include "game/staff/staff_controller.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;

/// The shipped HUD over a bare floor, where no chapter moves the camera or writes a prompt.
class HudTest : public ShopTest {
protected:
    // Two frames let the HUD lay itself out before a test reads sizes or positions.
    void SetUp() override {
        OpenFloor("", R"("_progressSettings": [{"_requiredProgress": 10}])");
        RunFrames(2);
    }

    template <class T = Transform>
    T& Part(std::string_view name) const {
        return Named<T>(name, &ui());
    }
    static Ref<Sprite> Star() { return Content::Load<Sprite>("Sprites/Icons/Star"); }
    // Lists the icons in flight; a finished burst leaves the list empty, which is how a test knows
    // that it has landed.
    std::vector<Ref<Image>> FlyingIcons() const { return Part("FlyingIcons").FindAllInChildren<Image>(); }
    std::vector<std::string> Counters() const {
        std::vector<std::string> texts;
        for (const auto& counter : Part("Counters").FindAllInChildren<LabelWithIcon>())
            texts.push_back(counter->text());
        return texts;
    }
    /// Whether a drag that starts at that screen point walks the player.
    bool CanWalkFrom(const Vector2& point) {
        // Walks for a tenth of a second and counts a shift of more than 0.1 as walking. The player
        // stays where the drag led, so a test that needs a certain place has to put it back.
        const Vector3 before = player().transform().position();
        finger.Press(point);
        finger.MoveBy({30, 0});
        finger.MoveBy({30, 0});
        RunFor(0.1f);
        finger.Release();
        RunFrames(3);
        return glm::distance(before, player().transform().position()) > 0.1f;
    }
};

TEST_F(HudTest, GaugeRoundsHalvesToEvenAndNeverOverflowsItsBar) {
    struct Case {
        float current;
        const char* text;
        float share;
    };
    // The text rounds 2.5 down to 2 and 3.5 up to 4, each to the even neighbour, while the bar
    // uses the exact share. At 13 of 10 the text tells the truth and the bar stops at full.
    for (const auto [current, text, share] :
         {Case{2.5f, "2/10", 0.25f}, Case{3.5f, "4/10", 0.35f}, Case{13, "13/10", 1}}) {
        SCOPED_TRACE(current);
        Part<ProgressGauge>("Gauge").UpdateValue(current, 10);
        RunFrames(1);
        EXPECT_EQ(Part<Label>("Stars").text(), text);
        // The bar is measured against its track, so the check holds for any width of the gauge.
        EXPECT_NEAR(Part<RectTransform>("Fill").size().x, share * Part<RectTransform>("Track").size().x, 0.01f);
    }
}

TEST_F(HudTest, GaugePlaysBothNumbersFromWhereTheyStand) {
    ui().UpdateProgressGauge(1, 20, 100);
    ui().PlayProgressGauge(60, 200, 1);
    // Half of the time is three quarters of the way.
    RunFrames(30);
    // Three quarters of the way from 20 to 60 is 50, and from 100 to 200 it is 175. Both numbers
    // move together.
    EXPECT_EQ(Part<Label>("Stars").text(), "50/175");
    RunFor(0.6f);
    EXPECT_EQ(Part<Label>("Stars").text(), "60/200");
}

TEST_F(HudTest, CountdownIsExtendedAndCompletesOnceWithItsLatestAction) {
    std::vector<std::string> completed;
    const auto item = ui().GetCountdownItem();
    item->SetCountdown(Star(), 4, [&](CountdownItem&) { completed.push_back("first"); });
    RunFor(3);
    // Three of four seconds are gone, so a quarter of the dial is left.
    EXPECT_NEAR(item->gauge->fillAmount(), 0.25f, 0.01f);

    item->SetCountdown(Star(), 2.5f, [&](CountdownItem&) { completed.push_back("second"); });
    RunFrames(1);
    // The new time is added to the second that was left: 1 + 2.5 = 3.5. The dial starts full again
    // for this new total, and the label drops the fraction.
    EXPECT_NEAR(item->gauge->fillAmount(), 1, 0.01f);
    EXPECT_EQ(Named<Label>("Time", &*item).text(), "00:03");
    RunFor(3.3f);
    // About 0.2 seconds remain. Had the second call replaced the rest instead of extending it, the
    // countdown would have ended after 2.5.
    EXPECT_TRUE(completed.empty());
    RunFor(1);
    // The later action replaces the earlier one, so "first" never runs.
    EXPECT_THAT(completed, ElementsAre("second"));
    EXPECT_FALSE(IsShown(*item));

    // It comes back from the pool with no time left over.
    ASSERT_EQ(ui().GetCountdownItem(), item);
    // The pool hands back the very same item, so exactly 5 seconds show that nothing of the last
    // use was added. No action is needed either.
    EXPECT_EQ(item->SetCountdown(Star(), 5, nullptr).secondsLeft(), 5);
}

TEST_F(HudTest, NewerPromptAndArrowKeepTheirWholeTimeEvenWhileTheGameIsPaused) {
    const auto display = [&](std::string_view text) {
        ui().DisplayMessage(text, 2);
        ui().DisplayWorldArrow({1, 3, 1}, 2);
    };
    // With the time scale at 0 the game stands still, so the prompt and the arrow can run out by
    // unscaled time alone.
    Time::SetTimeScale(0);
    display("First");
    RunFrames(60);
    display("Second");
    // At 60 frames a second the first prompt would end 60 frames after the second one begins. The
    // second lasts 120 frames, so it is still there after 115 and gone after 125.
    RunFrames(115);
    EXPECT_TRUE(IsShown(Part("Prompt")));
    EXPECT_EQ(Part<Label>("Prompt").text(), "Second");
    EXPECT_TRUE(ui().IsDiplayWorldArrow());
    RunFrames(10);
    EXPECT_FALSE(IsShown(Part("Prompt")));
    EXPECT_FALSE(ui().IsDiplayWorldArrow());
}

TEST_F(HudTest, GroundArrowPointsToAGoalAtOrBeyondTheScreensEdge) {
    // Away from the origin, so an arrow that started or aimed from there instead of from the
    // player would fail.
    Put({2, 0, -3});
    struct Case {
        Vector2 seen;
        bool isNeeded;
    };
    // The cases lie close to both sides of the limits, 0.05 and 0.95 of the screen in each
    // direction.
    for (const auto& [seen, isNeeded] :
         {Case{{0.94f, 0.3f}, false}, Case{{0.96f, 0.5f}, true}, Case{{0.04f, 0.5f}, true}, Case{{0.06f, 0.06f}, false},
          Case{{0.5f, 0.96f}, true}, Case{{0.5f, 0.04f}, true}}) {
        SCOPED_TRACE(testing::PrintToString(seen));
        const Vector3 goal = Camera::Main()->ViewportToWorldPoint({seen, 28});
        ui().DisplayWorldArrow(goal, 20);
        RunFrames(1);
        ASSERT_EQ(IsShown(Part("GroundArrow")), isNeeded);
        if (!isNeeded) continue;
        EXPECT_THAT(Part("GroundArrow").position(), Near({2, 0, -3}, 0.02f));
        // The direction is taken on the ground: the height of the goal is left out, and the
        // player's x of 2 and z of -3 are subtracted.
        EXPECT_THAT(Part("GroundArrow").forward(), Near(glm::normalize(Vector3(goal.x - 2, 0, goal.z + 3)), 0.01f));
    }
    ui().HideWorldArrow();
    RunFrames(1);
    EXPECT_FALSE(IsShown(Part("GroundArrow")));
}

TEST_F(HudTest, NeitherArrowIsDrawnUnderOrOverTheHud) {
    OpenShop();
    RunFor(1);
    // Lasts longer than the whole test, so the countdown keeps its place on the HUD for each
    // screen size.
    ui().GetCountdownItem()->SetCountdown(Star(), 100, nullptr);
    for (const Vector2Int& screen : {Vector2Int(540, 1260), Vector2Int(540, 960), Vector2Int(720, 960)}) {
        SCOPED_TRACE(testing::PrintToString(screen));
        SetScreenSize(screen);
        ui().DisplayMessage("Put it on the counter.", 100);
        ui().SetDestinationButtonActive(true);
        // The rectangles below are read after the layout has followed the new screen size and the
        // button has appeared.
        RunFrames(2);
        std::vector<std::pair<std::string, Rect>> hud;
        for (const auto name : {"SettingButton", "Gauge", "Prompt", "DestinationButton"})
            hud.emplace_back(name, ScreenRectOf(Part<RectTransform>(name)));
        for (const auto parts : {"Counters", "Countdowns"}) {
            for (const auto& part : Part(parts).children()) {
                if (part->gameObject().isActiveSelf())
                    hud.emplace_back(part->name(), ScreenRectOf(RectTransform::Of(part->gameObject())));
            }
        }
        // Four named parts and three active counters and countdowns. Without this check a missing
        // part would quietly weaken the test.
        ASSERT_EQ(hud.size(), 7u);

        const Camera& eye = *Camera::Main();
        const auto isDrawn = [&](std::string_view arrow) {
            // The world arrow is hidden by disabling its canvas while its object stays active, so
            // both have to be looked at.
            return IsShown(Part(arrow)) && (arrow != "WorldArrow" || Part<Canvas>(arrow).enabled());
        };
        // Gives the name of the first part that the arrow touches, or an empty string, so a
        // failure tells which part it was.
        const auto overlapped = [&](const Rect& arrow) {
            for (const auto& [name, rect] : hud) {
                if (rect.Overlaps(arrow)) return name;
            }
            return std::string();
        };
        int worldArrowsDrawn = 0;
        // Goals seen all over the screen, and where each part of the HUD is.
        std::vector<Vector2> goals;
        // Nine columns by fifteen rows make 135 goals, and the centres of the seven parts are
        // added to make sure that each of them is hit.
        for (int x = 1; x < 10; ++x) {
            for (int y = 1; y < 16; ++y) goals.emplace_back(float(x) / 10, float(y) / 16);
        }
        // Dividing by the screen size turns pixels into the 0 to 1 range that the grid uses.
        for (const auto& [name, rect] : hud) goals.push_back(rect.center() / Vector2(screen));
        for (const Vector2& seen : goals) {
            SCOPED_TRACE(testing::PrintToString(seen));
            ui().DisplayWorldArrow(eye.ViewportToWorldPoint({seen, 28}), 20);
            RunFrames(1);
            const Rect worldArrow = ScreenRectOf(Part<RectTransform>("WorldArrow"));
            const std::string under = overlapped(worldArrow);
            const bool isInView = glm::all(glm::greaterThanEqual(seen, Vector2(0.05f))) &&
                                  glm::all(glm::lessThanEqual(seen, Vector2(0.95f)));
            // The world arrow is drawn exactly when its goal is in view and no part of the HUD
            // lies where it would be.
            EXPECT_EQ(isDrawn("WorldArrow"), isInView && under.empty()) << under;
            worldArrowsDrawn += isDrawn("WorldArrow");
            // One of the two arrows is drawn at a time, so the goal is never left without a sign
            // and never shown twice.
            EXPECT_NE(isDrawn("WorldArrow"), isDrawn("GroundArrow"));
            if (isDrawn("GroundArrow")) {
                const Rect groundArrow = eye.WorldToScreenRect(Named<Renderer>("Arrow", &Part("GroundArrow")).bounds());
                EXPECT_EQ(overlapped(groundArrow), "");
            }
        }
        // Guards against an arrow that is hidden almost everywhere, which the rules above might
        // not reveal on a crowded screen.
        EXPECT_GT(worldArrowsDrawn, 40);
    }
}

TEST_F(HudTest, BurstsFlyBetweenOneAndThirtyIconsToTheirCounter) {
    struct Case {
        int amount;
        size_t icons;
    };
    // The number of icons follows the amount but is held between 1 and 30, so 0 still shows one
    // icon and 500 shows thirty.
    for (const auto [amount, icons] : {Case{0, 1}, Case{1, 1}, Case{7, 7}, Case{500, 30}}) {
        SCOPED_TRACE(amount);
        ui().PlayCollectResource(Gem, {200, 300, 0}, amount, UI::MinSpread, UI::MaxSpread);
        const auto flying = FlyingIcons();
        ASSERT_EQ(flying.size(), icons);
        EXPECT_THAT(flying.back()->transform().position(), Near({200, 300, 0}, 0.5f));
        ASSERT_TRUE(RunUntil([&] { return FlyingIcons().empty(); }, 2));
        const Vector3 counter(ui().SetRightTopLabel(Gem, "0").iconPosition(), 0);
        // The reference outlives the flight, so the place where the icon ended can still be read,
        // and it has to be the counter's.
        EXPECT_THAT(flying.back()->transform().position(), Near(counter, 0.5f));
    }
}

TEST_F(HudTest, EachResourceHasOneCounterFromItsFirstCollection) {
    ui().FormatRightTopLabel();
    EXPECT_THAT(Counters(), ElementsAre());
    ui().SetRightTopLabel(Money, "5");
    ui().PlayCollectResource(Cake, {200, 300, 0}, 12, UI::MinSpread, UI::MaxSpread);
    ui().PlayCollectResource(Cake, {200, 300, 0}, 3, UI::MinSpread, UI::MaxSpread);
    ui().SetRightTopLabel(Money, "6");
    // Money's second text replaces the first in the same counter. Cake's counter comes from the
    // first burst with 12, and the burst of 3 neither adds a second counter nor changes the text
    // here.
    EXPECT_THAT(Counters(), ElementsAre("6", "12"));
}

TEST_F(HudTest, TheCountersFollowThePlayerAlone) {
    OpenFloor("", R"("_countResourceIds": [201])");
    stage().AddMoney(7);
    Fill(carried(), Cake, 2);
    RunFrames(2);
    const std::vector<std::string> players = Counters();
    // The order of the counters is not part of the rule, so it is left open.
    EXPECT_THAT(players, testing::UnorderedElementsAre("7", "0", "2"));

    // Whatever another character holds or gains, the counters stay the player's.
    Character& staff = *stage().SpawnStaff()->character();
    Fill(*staff.TryGetStackController(), Cake, 3);
    staff.AddResource(Money, 50);
    staff.AddResource(Gem, 4);
    // Each way of gaining and spending is tried on the staff member, who gains 25 money in the
    // end: 50 - 20 - 5.
    ASSERT_TRUE(staff.TryConsumeResource(Money, 20));
    staff.ConsumeResource(Money, 5);
    RunFrames(2);
    EXPECT_EQ(Counters(), players);
}

TEST_F(HudTest, ButtonSinksAndClicksUnlessItIsDisabled) {
    const auto card = ui().ShowUpgrade().front();
    int cardClicks = 0;
    card->SetClickCallback([&] { ++cardClicks; });
    // A card has three buttons, 0 to 2; an index on either side of them gives nothing instead of
    // failing.
    EXPECT_FALSE(card->TryUseButton(3));
    EXPECT_FALSE(card->TryUseButton(-1));

    // A card hands out its third button disabled.
    for (const int index : {0, 2}) {
        SCOPED_TRACE(index);
        const bool isDisabled = index == 2;
        int clicks = 0;
        // Using the same button again must drop the handlers of the earlier use, so this one fails
        // the test if it ever runs.
        card->TryUseButton(index)->onClick().Add([&](Button&) { ADD_FAILURE() << "An earlier use's handler ran."; });
        const auto button = card->TryUseButton(index);
        button->onClick().Add([&](Button&) { ++clicks; });
        // The card needs time to appear before its buttons can be pressed.
        RunFor(0.4f);
        EXPECT_EQ(IsShown(Named<Transform>("DisabledCover", &*button)), isDisabled);

        const RectTransform& face = Named<RectTransform>("Face", &*button);
        finger.Press(button->gameObject());
        RunFor(0.1f);
        // The face sinks by 15 while an enabled button is held, and a disabled one does not move.
        EXPECT_NEAR(face.anchoredPosition().y, isDisabled ? 0 : -15, 0.01f);
        finger.Release();
        RunFor(0.3f);
        EXPECT_NEAR(face.anchoredPosition().y, 0, 0.01f);
        EXPECT_EQ(clicks, isDisabled ? 0 : 1);
    }
    // Clicks on the buttons must not reach the card behind them; a tap on its frame must.
    EXPECT_EQ(cardClicks, 0);
    Tap(Named<Transform>("Frame", &*card));
    EXPECT_EQ(cardClicks, 1);
}

TEST_F(HudTest, CloseButtonFreesThePlayerFromABoardWithoutAPanel) {
    stage().ShowBuildingUpgrade();
    RunFor(0.4f);
    // The drag starts away from the cards, so it is the open board itself that holds the player.
    EXPECT_FALSE(CanWalkFrom({270, 600}));
    Tap(Named<Transform>("CloseButton", &ui().multipleChoice()));
    RunFor(0.3f);
    EXPECT_FALSE(IsShown(ui().multipleChoice()));
    EXPECT_TRUE(CanWalkFrom({270, 600}));
}

TEST_F(HudTest, DecorationLetsDragsThroughAndThePanelDoesNot) {
    ui().DisplayMessage("Create a door!", 20);
    ui().GetCountdownItem()->SetCountdown(Star(), 20, nullptr);
    ui().ShowUpgrade();
    ui().multipleChoice().ShowBoard(true);
    RunFor(0.4f);
    for (const char* name : {"Gauge", "Star", "Prompt", "Amount", "Dial"}) {
        // Each drag starts five pixels below the part's own position, so it begins on the part and
        // not beside it.
        EXPECT_TRUE(CanWalkFrom(Vector2(Part(name).position()) - Vector2(0, 5))) << name;
    }
    // This point near the bottom lies on the panel, which takes the touch.
    EXPECT_FALSE(CanWalkFrom({270, 20}));

    // The toast and the flying icons are both put on the point where the drag starts.
    Core::instance()->toastMessage()->Show("Not enough.").SetIcon(Star()).SetScreenPosition({270, 600, 0});
    ui().PlaySpreadAndCollect(Star(), {270, 600}, 30, {}, 0, 0);
    RunFrames(2);
    EXPECT_TRUE(CanWalkFrom({270, 600}));
}

TEST_F(HudTest, SettingsCoverTheShopUntilTheyAreClosed) {
    Tap(Part("SettingButton"));
    RunFor(0.4f);
    // The backdrop darkens gradually, so its final half transparency is read after the opening has
    // ended.
    EXPECT_NEAR(Part<Image>("Backdrop").color().a, 0.5f, 0.01f);
    EXPECT_FALSE(CanWalkFrom({270, 520}));

    Tap(Named<Transform>("CloseButton", &Part("SettingMenu")));
    RunFor(0.1f);
    // Closing takes a moment: the menu is still there after 0.1 seconds and gone after 0.3.
    EXPECT_TRUE(IsShown(Part("SettingMenu")));
    RunFor(0.2f);
    EXPECT_FALSE(IsShown(Part("SettingMenu")));
    EXPECT_TRUE(CanWalkFrom({270, 520}));
}

TEST_F(HudTest, EscapeClosesTheSettingsAtOnceAndTakesThePlayerToTheStart) {
    // The second round shows that the menu and the escape work again after they have been used
    // once.
    for (int round = 0; round < 2; ++round) {
        Put({6, 0, 4});
        Tap(Part("SettingButton"));
        RunFor(0.4f);
        Tap(Part("EscapeButton"));
        // Read without running a frame, because escaping skips the closing animation.
        EXPECT_FALSE(IsShown(Part("SettingMenu")));
        RunFor(0.6f);
        EXPECT_THAT(player().transform().position(), Near({0, 0, 0}, 0.02f));
        EXPECT_THAT(player().transform().localScale(), Near({1, 1, 1}));
        EXPECT_TRUE(CanWalkFrom({270, 520}));
    }
}

TEST_F(HudTest, DestinationButtonLeadsTheCameraToTheGoalAndBack) {
    OpenShop();
    RunFor(3);
    // The arrow hovers above the goal at the same x, and x is all that is compared here, so its
    // position can stand for the goal.
    const Vector3 goal = Part("WorldArrow").position();
    Put(Vector3(goal.x - 3, 0, player().transform().position().z));
    const auto offCentre = [](const Vector3& place) {
        return std::abs(Camera::Main()->WorldToViewportPoint(place).x - 0.5f);
    };
    // The goal must be clearly off the middle beforehand, or finding it there later would not
    // prove that the camera moved.
    ASSERT_GT(offCentre(goal), 0.2f);

    ui().SetDestinationButtonActive(true);
    RunFrames(1);
    Tap(Part("DestinationButton"));
    RunFor(0.5f);
    EXPECT_LT(offCentre(goal), 0.01f);
    RunFor(2);
    // The focus has ended by now, and the camera is back over the player.
    EXPECT_LT(offCentre(player().transform().position()), 0.01f);
}

TEST_F(HudTest, BalloonShowsEitherItsTextOrItsAmounts) {
    const auto balloon = Spawn<TextBalloon>(R"({"template": "Prefabs/UIs/Balloon"})");
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& label : balloon->FindAllInChildren<Label>()) texts.push_back(label->text());
        return texts;
    };
    balloon->Appear();
    // Each call adds another label with its icon, and the calls can be chained.
    balloon->SetLabelWithIcon(Star(), "2").SetLabelWithIcon(Star(), "3");
    EXPECT_THAT(shown(), ElementsAre("2", "3"));
    balloon->SetText("No seat");
    // The text hides both amounts, so just one label is left to be found.
    EXPECT_THAT(shown(), ElementsAre("No seat"));

    int completions = 0;
    // The callback has to run once, after the balloon has hidden itself within 0.2 seconds.
    balloon->PlayHide(0.2f, [&] { ++completions; });
    RunFor(0.3f);
    EXPECT_FALSE(IsShown(*balloon));
    EXPECT_EQ(completions, 1);
}

TEST_F(HudTest, ToastRisesFromItsPointAndFadesAndItsLabelComesBackFresh) {
    ToastMessage& toast = *Core::instance()->toastMessage();
    toast.Show("Not enough.").SetIcon(Star()).SetScreenPosition({150, 200, 0});
    RunFrames(1);
    const auto label = toast.FindInChildren<LabelWithIcon>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Not enough.");
    // The tolerance of 4 pixels allows for the rise that begins in the first frame.
    EXPECT_THAT(label->transform().position(), Near({150, 200, 0}, 4));

    RunFor(1.8f);
    // From 200 the label has climbed more than 100 pixels, and its text and icon fade together.
    EXPECT_GT(label->transform().position().y, 300);
    EXPECT_LT(Named<Label>("Text", &*label).color().a, 0.4f);
    EXPECT_LT(Named<Image>("Icon", &*label).color().a, 0.4f);
    RunFor(0.3f);
    EXPECT_FALSE(IsShown(*label));

    toast.Show("Plain");
    RunFrames(1);
    // The same label is used again, so the position, the fading and the icon of the first toast
    // must all be undone. Without a position of its own the new toast starts at (270, 480).
    ASSERT_TRUE(IsShown(*label));
    EXPECT_THAT(label->transform().position(), Near({270, 480, 0}, 4));
    EXPECT_NEAR(Named<Label>("Text", &*label).color().a, 1, 0.01f);
    EXPECT_FALSE(IsShown(Named<Image>("Icon", &*label)));
}

} // namespace
} // namespace VavuroVero
