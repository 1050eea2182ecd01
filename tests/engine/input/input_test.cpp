/*
 * Drives a scripted finger over a screen whose lower half is a panel with an icon in its left
 * half, and compares the pointer events that reach test handlers. The handlers append
 * "object.event" to one shared Journal, which Heard() returns as a single string and empties, so
 * the order of events is checked along with their number. Further tests cover a raycaster in the
 * world, key state, and the text form of recorded input.
 */
#include "engine/input/input.h"

#include "engine/input/pointer_handlers.h"
#include "engine/input/raycaster.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace Engine {
namespace {

using namespace Testing;

// Handlers are components made from scene text and hold no reference to the test, so they meet it
// in this shared record.
struct Journal {
    std::string text;
    PointerEvent last;
    std::function<void(std::string_view)> onEntry;
};

// The entry and the pointer are stored before onEntry runs. A callback that throws or destroys the
// handler therefore still leaves its event in the text, and the handler is not touched afterwards.
void Note(const Component& handler, std::string_view what, const PointerEvent& pointer) {
    Journal& journal = Shared<Journal>();
    journal.text += fmt::format("{}.{} ", handler.name(), what);
    journal.last = pointer;
    if (journal.onEntry) journal.onEntry(what);
}

struct Clicker : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent& pointer) override { Note(*this, "down", pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Note(*this, "up", pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { Note(*this, "click", pointer); }
};

struct Dragger : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent& pointer) override { Note(*this, "begin", pointer); }
    void OnDrag(const PointerEvent& pointer) override { Note(*this, "drag", pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { Note(*this, "end", pointer); }
};

struct Hoverer : Component, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(const PointerEvent& pointer) override { Note(*this, "enter", pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { Note(*this, "exit", pointer); }
};

/// Finds its own object everywhere.
struct Ground : Raycaster {
    // Reports a hit whatever the pointer's position, so the order of hits between two Grounds
    // depends on distance alone. It also logs one digit per cast, 1 while the pointer may still
    // become a click.
    void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override {
        hits.push_back({.object = gameObject(), .distance = distance});
        asked += pointer.mayClick ? '1' : '0';
    }

    float distance = 5;
    std::string asked;
};

class PointerTest : public EngineTest {
protected:
    // Registers the handlers by name, which lets the scene text below list them as components.
    void Configure(Runtime& runtime) override {
        runtime.registry().Add<Clicker>("Clicker");
        runtime.registry().Add<Dragger>("Dragger");
        runtime.registry().Add<Hoverer>("Hoverer");
        runtime.registry().Add<Ground>("Ground");
    }

    /// The panel covers the screen's lower half, and its icon the panel's left half.
    Ref<SceneObject> Panel(std::string_view panelHandlers, std::string_view iconHandlers = "") {
        // The handler strings are spliced in ahead of "RectTransform", so a non-empty one must end
        // with a comma. Doubled braces are literal braces to fmt.
        return Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
            {{"name": "Panel", "components": {{{} "RectTransform": {{"anchor": [0, 0, 1, 0.5]}}, "Image": {{}}}}, "children": [
                {{"name": "Icon", "components": {{{} "RectTransform": {{"anchor": [0, 0, 0.5, 1]}}, "Image": {{}}}}}}]}}]}})",
                                 panelHandlers, iconHandlers));
    }

    // Taking the text out means that an expectation sees only what happened since the last call.
    // The last pointer and onEntry stay as they were.
    static std::string Heard() { return std::exchange(Shared<Journal>().text, {}); }

    // Screen y counts from the bottom: 100 falls on the panel in the lower half, 800 above it.
    const Vector2 onIcon{100, 100};
    const Vector2 onPanel{400, 100};
    const Vector2 onWorld{100, 800};
    Finger finger;
};

TEST_F(PointerTest, AClickBubblesAndNeedsItsReleaseOverTheSameHandler) {
    // The icon's own Clicker is disabled, so a press on the icon has to pass it by and reach the
    // panel.
    Panel(R"("Clicker": {},)", R"("Clicker": {"enabled": false},)");
    // Pressed on the icon and released beside it, yet both points lead up to the same handler on
    // the panel, so it is a click.
    finger.Drag(onIcon, onPanel);
    EXPECT_EQ(Heard(), "Panel.down Panel.up Panel.click ");
    // A release away from the panel still sends "up" to whoever got "down", but no click.
    finger.Drag(onIcon, onWorld);
    EXPECT_EQ(Heard(), "Panel.down Panel.up ");
    finger.Drag(onWorld, onIcon);
    EXPECT_EQ(Heard(), "");
    finger.Press(onIcon);
    finger.Cancel();
    EXPECT_EQ(Heard(), "Panel.down Panel.up ");
}

TEST_F(PointerTest, ADragStartsPastTheThresholdAndTakesOverAChildsPress) {
    Panel(R"("Dragger": {},)", R"("Clicker": {},)");
    // Two pixels along both axes stay under the drag threshold, so the child's click survives
    // under a draggable parent.
    finger.Drag(onIcon, onIcon + 2.0f);
    EXPECT_EQ(Heard(), "Icon.down Icon.up Icon.click ");

    finger.Press(onIcon);
    // Going past the threshold starts the parent's drag and ends the child's press with an "up"
    // but no click. The three still frames that follow add no drag events.
    finger.MoveBy({20, 0});
    RunFrames(3);
    finger.Move(onWorld);
    // Copied before Cancel, because the "end" event would overwrite the journal's last pointer.
    const PointerEvent pointer = Shared<Journal>().last;
    finger.Cancel();
    EXPECT_EQ(Heard(), "Icon.down Panel.begin Icon.up Panel.drag Panel.drag Panel.end ");
    // The delta is counted from the last position, not from the press: (100, 800) - (120, 100) =
    // (-20, 700).
    EXPECT_EQ(pointer.delta, Vector2(-20, 700));
    EXPECT_EQ(pointer.pressHit.screenPosition, onIcon);
    EXPECT_EQ(pointer.pressHit.object->name(), "Icon");
    EXPECT_FALSE(pointer.hit.object);
}

TEST_F(PointerTest, EnterAndExitFollowTheChainOfParents) {
    Panel(R"("Hoverer": {},)", R"("Hoverer": {},)");
    finger.Move(onIcon);
    // A finger that only moves, without touching, hovers over nothing.
    EXPECT_EQ(Heard(), "");
    finger.Press(onIcon);
    finger.Move(onPanel);
    finger.Move(onIcon);
    finger.Release();
    // Going from the icon to the bare panel leaves only the icon, since the panel is its parent
    // and remains entered. The release then leaves both, child first.
    EXPECT_EQ(Heard(), "Icon.enter Panel.enter Icon.exit Icon.enter Icon.exit Panel.exit ");
}

TEST_F(PointerTest, TheInterfaceBlocksTheWorldAndTheNearestOfTheWorldWins) {
    // One Ground is spawned before the panel and one after, at distances 5 and 9, so that spawn
    // order can't pass for nearness.
    const auto near = Spawn<Ground>(R"({"name": "Near", "components": {"Ground": {}, "Dragger": {}}})");
    Panel("");
    Spawn<Ground>(R"({"name": "Far", "components": {"Ground": {}, "Dragger": {}}})")->distance = 9;
    // The panel has no handler at all, but its image still keeps the press from the world behind
    // it.
    finger.Drag(onPanel, onWorld);
    EXPECT_EQ(Heard(), "");
    finger.Drag(onWorld, onPanel);
    EXPECT_EQ(Heard(), "Near.begin Near.drag Near.end ");
    RunFrames(5);
    // Three casts per drag, 110 and 110. The five idle frames after the second release add no
    // digit.
    EXPECT_EQ(near->asked, "110110") << "asked only about held pointers, and told of each release";
}

TEST_F(PointerTest, FingersAreIndependent) {
    Panel(R"("Dragger": {},)", R"("Clicker": {},)");
    Finger second(7);
    // The first finger is in the middle of its drag while the second taps. The tap must show up
    // whole between "drag" and "end", with its own pointer id.
    finger.Press(onPanel);
    finger.MoveBy({0, 50});
    second.Press(onIcon);
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].position, Vector2(400, 150));
    second.Release();
    EXPECT_EQ(Shared<Journal>().last.pointerId, 7);
    finger.Release();
    EXPECT_EQ(Heard(), "Panel.begin Panel.drag Icon.down Icon.up Icon.click Panel.end ");
    EXPECT_FALSE(Input::isPointerHeld());
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyEverything) {
    // One drag of 20 pixels gives the icon all eight events, as it carries both a Clicker and a
    // Dragger. Each pass lets another of them fail, and needs a new panel because the last one was
    // destroyed.
    for (const std::string_view fatal : {"enter", "down", "begin", "drag", "up", "click", "end", "exit"}) {
        SCOPED_TRACE(fatal);
        const auto panel = Panel(R"("Hoverer": {},)", R"("Clicker": {}, "Dragger": {}, "Hoverer": {},)");
        Shared<Journal>().onEntry = [&](std::string_view what) {
            if (what != fatal) return;
            DestroyImmediate(panel);
            throw std::runtime_error("broken");
        };
        finger.Drag(onIcon, onIcon + 20.0f);
        // The fatal event must be the last one heard: nothing may be sent to the destroyed
        // objects. The exception ends up in the log once instead of leaving the frame.
        EXPECT_THAT(Heard(), testing::EndsWith(fmt::format("Icon.{} ", fatal)));
        EXPECT_THAT(TakeLog(Log::Level::Exception), testing::SizeIs(1));
    }
}

TEST_F(PointerTest, AKeyIsPressedForOneFrameAndHeldUntilReleased) {
    HoldKey(Key::G);
    EXPECT_TRUE(Input::WasKeyPressed(Key::G));
    // Holding a key that is already down is not a new press, though the key still counts as held.
    HoldKey(Key::G);
    EXPECT_FALSE(Input::WasKeyPressed(Key::G));
    EXPECT_TRUE(Input::IsKeyHeld(Key::G));
    ReleaseKey(Key::G);
    EXPECT_FALSE(Input::IsKeyHeld(Key::G));
    PressKey(Key::Alt);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Alt));
}

TEST_F(PointerTest, AScriptPlaysOnItsFramesAndIsWrittenBackExactly) {
    Panel(R"("Clicker": {},)");
    InputScript& script = ScriptedDevice().script();
    // Mixes a comment, an empty line, both kinds of line end, a tab, an exponent, and frames out
    // of order. Down and up share frame 2, and a tap that short must still give a full click.
    script = InputScript::Parse("# a tap within a frame\r\n\n3 key space\n2 down 100.125 1e2\r\n 2\tup 0.1 7\n3 key 5",
                                "test");
    RunFrames(1);
    EXPECT_EQ(Heard(), "");
    RunFrames(1);
    EXPECT_EQ(Heard(), "Panel.down Panel.up Panel.click ");
    RunFrames(1);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Space));
    // Written back sorted by frame, with entries of the same frame in their first order. Numbers
    // take their short form, so 1e2 becomes 100 and 0.1 stays 0.1, and keys get their full names.
    EXPECT_EQ(script.ToText(), "2 down 100.125 100\n2 up 0.1 7\n3 key Space\n3 key Digit5\n");
}

TEST(InputScriptTest, ABadLineIsNamed) {
    // Covers bad, negative and overflowing frames, unknown actions and keys, missing and surplus
    // arguments, and numbers that aren't finite or carry a unit. The valid line put in front makes
    // 2 the line to be named.
    for (const char* line : {"x down 1 2", "-1 up 1 2", "99999999999 up 1 2", "1 tap 1 2", "1 down 1", "1 down 1 2 3",
                             "1 move nan 2", "1 move 1 2px", "1 key", "1 key Hyper", "1"}) {
        EXPECT_THAT([&] { InputScript::Parse(std::string("1 key a\n") + line, "walk.txt"); },
                    testing::ThrowsMessage<InputScriptError>(testing::StartsWith("walk.txt:2: ")))
            << line;
    }
}

} // namespace
} // namespace Engine
