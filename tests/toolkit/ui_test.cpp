/*
 * Tests the toolkit's interface effects by spawning small canvases from JSON, running the engine
 * for a set time and reading back positions, scales and colours. Toasts report each text they show
 * through a callback, which the fixture records together with the frame, so tests can check order
 * and timing. Button animations are driven by a simulated finger that works in screen pixels,
 * while anchored positions are in canvas units, two to a pixel on the default screen. The colour
 * table is tested at the end without an engine.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/finger.h"
#include "toolkit/toolkit_test.h"
#include "toolkit/ui/label_toasts.h"
#include "toolkit/ui/pointer_scale_animation.h"
#include "toolkit/ui/spread_and_collect_animation.h"
#include "toolkit/ui/vivid_color.h"

namespace Quillmoor {
using namespace Engine;
using namespace Testing;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const Vector2 ScreenCenter{270, 480};

class PresentationTest : public ToolkitTest {
protected:
    /// On the default screen, a unit of the canvas is half a pixel.
    template <class Toast>
    Ref<Toast> MakeToast(std::string_view toast, std::string_view label, float delay = 0.5f) {
        // Doubled braces stand for single ones in the format string. The template text is switched
        // off and has scale 3, a value that tests can recognise when a reused text is reset.
        const auto made = Spawn<Toast>(fmt::format(
            R"({{"components": {{"Canvas": {{}}, "{}": {{"_delay": {}, "_textPool": {{"_prefab": "Text", "_container": "."}}}}}},
                "children": [{{"name": "Text", "active": false, "scale": 3, "components": {{"RectTransform": {{}}, "{}": {{}}}}}}]}})",
            toast, delay, label));
        // Runs when a message is shown, not when Show is called, so both lists are in display
        // order and share their indices.
        made->onShowMessage.Add([this](Component& text) {
            shown.push_back(text.Find<Label>());
            shownAt.push_back(Time::frameCount());
        });
        return made;
    }

    Ref<UI::ToastMessage> MakePlainToast(float delay = 0.5f) {
        return MakeToast<UI::ToastMessage>("Quillmoor.UI.ToastMessage", "Label", delay);
    }

    Ref<SpreadAndCollectAnimation> MakeBurst() {
        return Spawn<SpreadAndCollectAnimation>(R"({
            "components": {"Canvas": {}, "SpreadAndCollectAnimation": {"_container": {"_prefab": "Coin", "_container": "."}}},
            "children": [{"name": "Coin", "active": false, "components": {"RectTransform": {"size": 10}, "Image": {}}}]})");
    }

    // The animation is a piece of JSON placed among the button's components. The face starts at x
    // 7 so that a test can tell a shift from its place from a move to a fixed point.
    Ref<SceneObject> MakeButton(const std::string& animation) {
        const auto canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [{
            "components": {"RectTransform": {"size": 200}, "Image": {}, )" +
                                  animation + R"(},
            "children": [{"name": "Face", "components": {"RectTransform": {"position": [7, 0]}}}]}]})");
        return canvas->transform().child(0).gameObject();
    }

    std::vector<Ref<Label>> shown;
    std::vector<int> shownAt;
};

// The z is always 0, so comparisons with this result cover only x and y.
Vector3 PlaceOf(const Ref<Label>& label) { return {label->rectTransform().anchoredPosition(), 0}; }

} // namespace

TEST_F(PresentationTest, ToastsTakeTurnsAndReuseFadedTexts) {
    const auto toast = MakePlainToast();
    // Show only queues the message and returns it, so its settings can still be changed before the
    // next frame displays it.
    for (const char* message : {"one", "two", "three"}) toast->Show(message).SetScale(2);
    EXPECT_THAT(shown, IsEmpty());
    RunFor(1.2f);
    ASSERT_THAT(shown, SizeIs(3));
    EXPECT_EQ(shownAt[0], 1);
    // The toast's delay of 0.5 seconds is 30 frames at 60 a second, and rounding may add one.
    EXPECT_NEAR(shownAt[2] - shownAt[1], 30.5, 0.5);
    EXPECT_EQ(shown[0]->text() + shown[1]->text() + shown[2]->text(), "onetwothree");
    EXPECT_EQ(shown[0]->transform().localScale(), Vector3(2));

    RunFor(0.9f);
    toast->Show("four");
    RunFrames(1);
    ASSERT_THAT(shown, SizeIs(4));
    // By now 2.1 seconds have run and the first text has faded, so it is reused. It must lose the
    // scale 2 of its old message, become opaque again and move behind the newer texts in sibling
    // order.
    EXPECT_EQ(shown[3], shown[0]);
    EXPECT_EQ(shown[3]->transform().localScale(), Vector3(3));
    EXPECT_NEAR(shown[3]->color().a, 1, 0.01f);
    EXPECT_GT(shown[3]->transform().siblingIndex(), shown[2]->transform().siblingIndex());
}

TEST_F(PresentationTest, AToastRisesAndFadesAsItsMessageSays) {
    const auto toast = MakePlainToast(0);
    std::string seen;
    // Zero means not set for both values. The text must neither vanish at once nor start at the
    // screen's corner, which would be x -540 on the canvas.
    toast->Show("plain").SetDuration(0).SetScreenPosition({0, 0, 0});
    toast->Show("own")
        .SetDelay(1)
        .SetDuration(3)
        .SetMovement({50, -20, 9})
        .SetColor(Colors::Red)
        .SetCustomCallback([&](Label& text) { seen = text.text(); });
    RunFrames(1);
    ASSERT_THAT(shown, SizeIs(2));
    // The callback has run in the first frame, although the message's own delay keeps its label
    // disabled for a second.
    EXPECT_EQ(seen, "own");

    RunFrames(58);
    EXPECT_TRUE(shown[0]->enabled());
    EXPECT_FALSE(shown[1]->enabled());
    RunFrames(1);
    // One second has run: 1 + 58 + 1 frames. The text has risen straight up from the centre and
    // has begun to fade.
    EXPECT_THAT(PlaceOf(shown[0]), Near({0, 283, 0}, 4));
    EXPECT_NEAR(shown[0]->color().a, 0.875f, 0.01f);

    RunFor(2.9f);
    EXPECT_FALSE(shown[0]->isRunning());
    // The second text lasts its delay and duration together, 1 + 3 = 4 seconds. It is still
    // running at 3.9 and is switched off by 4.1.
    EXPECT_TRUE(shown[1]->isRunning());
    RunFor(0.2f);
    EXPECT_FALSE(shown[1]->gameObject().isActiveSelf());
    EXPECT_THAT(PlaceOf(shown[1]), Near({50, -20, 0}));
    EXPECT_EQ(shown[1]->color(), Colors::Red.WithAlpha(0));
}

TEST_F(PresentationTest, ARichToastStartsWhereItIsTold) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true, "orthographicSize": 5}}})");
    // With no wait between messages all three appear in the first frame, and the delay of 1 on
    // each holds it at its start while the places are read.
    const auto toast = MakeToast<UI::ToastMessageRichText>("ToastMessageRichText", "RichLabel", 0);
    toast->Show("screen").SetDelay(1).SetScreenPosition({ScreenCenter + Vector2(100, -50), 0});
    toast->Show("world").SetDelay(1).WorldPosisiton({0, 2.5f, 0});
    toast->Show("nowhere").SetDelay(1);
    RunFrames(1);
    ASSERT_THAT(shown, SizeIs(3));
    // An offset of (100, -50) pixels from the centre is doubled into canvas units.
    EXPECT_THAT(PlaceOf(shown[0]), Near({200, -100, 0}));
    // The camera sees 5 units above its centre, which is 960 on the canvas, so a height of 2.5
    // gives 480.
    EXPECT_THAT(PlaceOf(shown[1]), Near({0, 480, 0}));
    EXPECT_THAT(PlaceOf(shown[2]), Near({}));

    const auto sign = Spawn<Canvas>(R"({"scale": 0.01, "components": {"Canvas": {"mode": "World"}}})");
    // The top middle of the screen is 5 world units up, and a canvas scaled by 0.01 counts that as
    // 500.
    EXPECT_THAT(Vector3(ScreenPointToRectTransformPoint({270, 960}, sign->rectTransform(), *sign), 0),
                Near({0, 500, 0}, 0.1f));
}

TEST_F(PresentationTest, TheSampleToastIsMadeOnceAndOutlivesScenes) {
    WriteContent("Scenes/Next.json", R"({"objects": []})");
    UI::ToastMessage::Sample::Show("first");
    Scenes::Load("Next");
    RunFrames(2);
    UI::ToastMessage::Sample::Show("second");
    RunFor(0.6f);
    // Two calls in different scenes leave one toast object, so the sample must survive the load
    // and be found again by the second call.
    EXPECT_THAT(FindAllInScenes<UI::ToastMessage>(), SizeIs(1));
    EXPECT_THAT(FindAllInScenes<Label>(), SizeIs(2));
}

TEST_F(PresentationTest, ImagesSpreadRestAndFlyHome) {
    const auto burst = MakeBurst();
    const Vector3 start{100, 200, 0};
    const Vector3 home{500, 900, 0};
    const Tween::Sequence sequence = burst->Play(nullptr, start, 5, 80, 80, home, Vector2(30));
    const auto images = burst->FindAllInChildren<Image>();
    ASSERT_THAT(images, SizeIs(5));
    EXPECT_NEAR(sequence.duration(), 1, 0.2f);

    // Checked at 0.37 and again at 0.62 seconds. The same distance both times, half of the spread
    // of 80, shows that the images have stopped there and not yet set off for home.
    for (const float seconds : {0.37f, 0.25f}) {
        RunFor(seconds);
        for (const Ref<Image>& image : images)
            EXPECT_NEAR(glm::distance(image->transform().position(), start), 40, 0.01f);
    }
    EXPECT_NE(images[0]->transform().position(), images[1]->transform().position());
    // With 0.62 seconds gone, this allows up to 1.22, just past the longest duration accepted
    // above.
    ASSERT_TRUE(RunUntil([&] { return !sequence.isActive(); }, 0.6f));
    // The search leaves out objects that are switched off, such as the template, so an empty
    // result means that all five were given back.
    EXPECT_THAT(burst->FindAllInChildren<Image>(), IsEmpty());
    for (const Ref<Image>& image : images) EXPECT_THAT(image->transform().position(), Near(home));

    burst->Play(nullptr, start, 6, 0, 0, home);
    const auto again = burst->FindAllInChildren<Image>();
    // No size is passed this time. The reused images keep the 30 from the first burst, and the
    // sixth, newly made, has the template's 10.
    EXPECT_EQ(again.front()->rectTransform().size(), Vector2(30));
    EXPECT_EQ(again.back()->rectTransform().size(), Vector2(10));
    EXPECT_EQ(burst->Play(nullptr, start, 0, 0, 0, home).duration(), 0.5f);
}

TEST_F(PresentationTest, APressEnlargesAndAReleaseSpringsBack) {
    const auto button = MakeButton(R"("PointerScaleAnimation": {})");
    Finger finger;
    finger.Tap(ScreenCenter);
    RunFor(0.05f);
    // The tap is already over, yet the button is still larger than normal, so the press below
    // interrupts a running animation.
    EXPECT_THAT(button->transform().localScale().x, testing::AllOf(testing::Gt(1), testing::Lt(1.25f)));

    finger.Press(ScreenCenter);
    RunFor(0.5f);
    // Exactly 1.25 times the original scale, not 1.25 times whatever the interrupted animation had
    // reached.
    EXPECT_EQ(button->transform().localScale(), Vector3(1.25f));
    finger.Release();
    RunFor(0.4f);
    EXPECT_EQ(button->transform().localScale(), Vector3(1));

    button->Find<PointerScaleAnimation>()->SetEnabled(false);
    finger.Press(ScreenCenter);
    EXPECT_EQ(button->transform().localScale(), Vector3(1));
}

TEST_F(PresentationTest, AButtonsFaceSinksUntilThePointerLeavesOrLifts) {
    const auto button = MakeButton(R"("ButtonPressAnimation": {"_root": "Face"})");
    const auto face = button->transform().child(0).Find<RectTransform>();
    const std::vector<std::function<void(Finger&)>> endings{
        [](Finger& finger) { finger.Release(); },
        [](Finger& finger) {
            // The button is 200 canvas units wide, so on screen it reaches 50 pixels from the
            // centre, and this point is well outside it.
            finger.Move({10, 10});
        },
        [&](Finger&) {
            // The finger is still down here, so switching the object off has to undo the press by
            // itself.
            button->SetActive(false);
            button->SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Finger finger;
        finger.Press(ScreenCenter);
        RunFor(0.1f);
        EXPECT_EQ(face->anchoredPosition(), Vector2(7, -15));
        end(finger);
        RunFor(0.3f);
        // The face must return to its exact place. A remainder would add up over the three endings
        // and fail the next one.
        EXPECT_EQ(face->anchoredPosition(), Vector2(7, 0));
        // Ends the touch for the endings that did not lift the finger, so it does not reach into
        // the next round.
        finger.Cancel();
    }
}

TEST(VividColorTest, TheTenColoursStandInTheirOrderAndIndicesWrapAroundThem) {
    using namespace VividColor;
    const auto bytes = [](int red, int green, int blue) {
        return Color(red / 255.0f, green / 255.0f, blue / 255.0f, 1);
    };
    const std::pair<Color, Color> named[] = {{red, bytes(255, 0, 64)},      {green, bytes(32, 192, 64)},
                                             {blue, bytes(64, 128, 255)},   {yellow, bytes(255, 192, 64)},
                                             {pink, bytes(255, 0, 160)},    {lightGreen, bytes(128, 255, 128)},
                                             {navy, bytes(64, 32, 160)},    {orange, bytes(255, 128, 32)},
                                             {purple, bytes(128, 64, 255)}, {lightBlue, bytes(128, 224, 255)}};
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_EQ(named[i].first, named[i].second) << i;
        EXPECT_EQ(GetVividColor(static_cast<int>(i)), named[i].second) << i;
    }
    // Indices wrap by tens: 13 gives colour 3 and 27 gives colour 7. Negative ones count from the
    // end, so -1 is the last colour and -3 is colour 7, but only for one round: -10 is the first
    // colour and -11 throws.
    const std::pair<int, Color> wrapped[] = {{10, bytes(255, 0, 64)},    {13, bytes(255, 192, 64)},
                                             {-1, bytes(128, 224, 255)}, {-10, bytes(255, 0, 64)},
                                             {-3, bytes(255, 128, 32)},  {27, bytes(255, 128, 32)}};
    for (const auto& [index, color] : wrapped) EXPECT_EQ(GetVividColor(index), color) << index;
    EXPECT_THROW(GetVividColor(-11), std::out_of_range);
}

} // namespace Quillmoor
