/*
 * Drives interface controls with a simulated finger and keyboard and checks what they report. Show
 * puts one control in the middle of the screen, the finger presses, moves or taps at pixel
 * positions or on objects, and listeners collect clicks, toggles and finished edits in locals. The
 * cases mostly sit on borders: a pixel outside a rectangle, a masked part, a control scaled to
 * nothing, a value beyond its range.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace Engine {
namespace {

using namespace Testing;

class ControlTest : public EngineTest {
protected:
    /// In a rectangle of 200 x 100 pixels around the screen's middle, (270, 480).
    template <class T>
    Ref<T> Show(std::string_view component, std::string_view children = "") {
        // The canvas shows 400 x 200 units at half size here, hence the 200 x 100 pixels. It spans
        // x from 170 to 370 and y from 430 to 530, and the positions in the tests are measured
        // against that. The component text is pasted in as it is, so it has to be one or more
        // complete JSON members.
        return Spawn<T>(
            fmt::format(R"({{"components": {{"Canvas": {{}}, "CanvasGroup": {{}}}}, "children": [{{"components":
            {{"RectTransform": {{"size": [400, 200]}}, "Image": {{}}, {}}}, "children": [{}]}}]}})",
                        component, children));
    }

    Finger finger;
};

TEST_F(ControlTest, AButtonClicksOnlyWhileItCanBeReachedAndUsed) {
    const auto button =
        Show<Button>(R"("Button": {"onClick": [{"target": "Lamp", "method": "SetActive", "argument": true}]})",
                     R"({"name": "Lamp", "active": false})");
    const auto group = button->FindInParents<CanvasGroup>();
    const auto graphic = button->Find<Graphic>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    finger.Press(button->gameObject());
    EXPECT_LT(graphic->tint.r, 1);
    finger.Release();
    EXPECT_EQ(graphic->tint, Colors::White);
    EXPECT_TRUE(button->transform().child(0).gameObject().isActiveSelf());
    // Both points lie one pixel beyond the rectangle, to the right and below.
    for (const Vector2& outside : {Vector2(371, 480), Vector2(270, 429)}) finger.Tap(outside);
    // Each switch alone must be enough to stop the click; it is turned back on so that the next
    // one is tested by itself.
    for (bool* allowed : {&group->interactable, &group->blocksPointers, &graphic->raycastTarget}) {
        *allowed = false;
        finger.Tap(button->gameObject());
        *allowed = true;
    }
    // A scale of zero cannot be inverted, so turning the pointer's position into the button's own
    // space must not produce a hit.
    button->transform().SetLocalScale({0, 0, 0});
    finger.Tap(button->gameObject());
    EXPECT_EQ(clicks, 1);

    button->transform().SetLocalScale({1, 1, 1});
    button->transform().SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees the button reaches from y = 380 to 580, so this point hits now, though
    // it lay outside before.
    finger.Tap({270, 570});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlTest, AMaskHidesItsChildrenFromPointers) {
    const auto toggle = Show<Toggle>(R"("Mask": {})", R"({"components":
        {"RectTransform": {"size": 1000}, "Image": {}, "Toggle": {"checkmark": "Tick"}}, "children": [{"name": "Tick"}]})");
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
    const SceneObject& tick = toggle->transform().child(0).gameObject();
    // The toggle is 500 pixels high and contains this point, but the mask around it ends at y =
    // 530.
    finger.Tap({270, 600});
    EXPECT_FALSE(tick.isActiveSelf());
    finger.Tap({270, 500});
    EXPECT_TRUE(tick.isActiveSelf());
    toggle->SetOnQuietly(false);
    // One entry: the quiet change to false is not announced.
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(ControlTest, AWorldCanvasIsHitThroughTheCamera) {
    Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
    const auto slider = Spawn<Slider>(R"({"position": [1, 0, 2], "rotation": [90, 20, 0], "scale": 0.01, "components":
        {"Canvas": {"mode": "World", "interactive": true}, "RectTransform": {"size": 400}, "Image": {}, "Slider": {}},
        "children": [{"name": "Quarter", "position": [-100, 50, 0]}]})");
    finger.Tap(slider->transform().child(0).gameObject());
    // The mark sits at -100 on a slider reaching from -200 to 200, a quarter of the way along. The
    // canvas lies flat and turned, so the finger's ray has to be carried into its plane to find
    // that.
    EXPECT_NEAR(slider->value(), 0.25f, 0.001f);
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider = Show<Slider>(R"("Slider": {"min": 10, "max": 20, "fill": "Fill"})",
                                     R"({"name": "Fill", "components": {"RectTransform": {}}})");
    const auto fill = slider->transform().child(0).Find<RectTransform>();
    finger.Press({220, 480});
    // The finger is 50 pixels into a width of 200, so the value is 10 + 0.25 * 10 = 12.5 and the
    // fill takes 0.25 * 400 = 100 units.
    EXPECT_EQ(slider->value(), 12.5f);
    EXPECT_EQ(fill->size(), Vector2(100, 200));
    // The finger has left the rectangle but still holds the slider, which stops at its maximum.
    finger.Move({500, 100});
    EXPECT_EQ(slider->value(), 20);
    // NaN compares false with everything and slips through a plain clamp; it must not reach the
    // fill's size.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(fill->size().x, 0);
}

TEST_F(ControlTest, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    const auto field = Show<InputField>(R"("InputField": {"text": "a", "maxLength": 4, "label": "Text"})",
                                        R"({"name": "Text", "components": {"Label": {}}})");
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // The field has not been tapped yet, so this letter must go nowhere.
    TypeText("x");
    finger.Tap(field->gameObject());
    // The line break is dropped. After Left the caret stands before the é, and Backspace removes
    // the three bytes of 語 as one character.
    TypeText("語\né");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    // A key that the field has used is hidden from the rest of the game until the field loses the
    // keyboard.
    EXPECT_FALSE(Input::WasKeyPressed(Key::Backspace));
    TypeText("123");
    // The limit of 4 counts characters, not bytes: a and é leave room for 1 and 2, and the 3 is
    // refused. The bar is the caret.
    EXPECT_EQ(field->FindInChildren<Label>()->text(), "a12|é");
    finger.Tap({10, 10});
    TypeText("x");
    EXPECT_EQ(field->FindInChildren<Label>()->text(), "a12é");
    EXPECT_THAT(ended, testing::ElementsAre("a12é"));
    PressKey(Key::C);
    EXPECT_TRUE(Input::WasKeyPressed(Key::C));
}

TEST_F(ControlTest, ImmediateButtonsLastWhileTheyAreAskedForAndCoverTheRest) {
    bool isOpen = true;
    std::string clicked;
    Show<Button>(R"("Button": {})")->onClick.Add([&] { clicked += "under "; });
    runtime().At(FrameStep::Agents, [&] {
        // These rectangles are measured from the top of the screen while the finger's y counts
        // from the bottom: at y = 940 it is 20 below the top edge and hits, at y = 20 it misses.
        if (isOpen && Immediate::Button({{0, 0}, {100, 50}}, "Top")) clicked += "top ";
        if (isOpen && Immediate::Button({{200, 400}, {200, 200}}, "Middle")) clicked += "middle ";
    });
    // The buttons have to be asked for in one frame before a tap can find them.
    RunFrames(1);
    finger.Tap({50, 940});
    finger.Tap({50, 20});
    finger.Tap({270, 480});
    isOpen = false;
    // A frame without the request removes the middle button, and the one beneath it can be clicked
    // again.
    RunFrames(1);
    finger.Tap({270, 480});
    EXPECT_EQ(clicked, "top middle under ");
}

} // namespace
} // namespace Engine
