/*
 * Plays scripted finger input against touch behaviours and checks the events, rotations and
 * positions that follow. Most tests first build a full-screen surface, whose controller collects
 * pointer events and passes them on to listeners, and then press, move and release one or two
 * fingers. The dragger test has no such surface and reaches its object through a camera with a
 * physics raycaster. Expected values are worked out from the screen of 540 x 960 pixels.
 */
#include "behaviours/touch/directional_arrow.h"
#include "behaviours/touch/touch_controller.h"
#include "behaviours/touch/touch_to_plane.h"
#include "behaviours/touch/world_dragger_2d.h"
#include "behaviours_test.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"
#include "support/finger.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using Testing::Finger;
using Testing::Near;

/// The screen of 540 x 960 pixels, covered by a touch controller.
class TouchTest : public BehavioursTest {
protected:
    // Both arguments are spliced into the JSON behind an existing entry, so a text that isn't
    // empty must begin with a comma. The controller sits on a child of the canvas, which is why
    // tests reach its siblings, or remove the whole surface, through the parent.
    Ref<TouchController> Surface(std::string_view components = "", std::string_view children = "") {
        return Spawn<TouchController>(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
            {{"components": {{"RectTransform": {{"anchor": "Stretch"}}, "Image": {{"color": "#00000000"}},
              "TouchController": {{}} {}}}}} {}]}})",
                                                  components, children));
    }

    // Keeps the order of the controller's list, which the mirroring test relies on. The controller
    // must be set first.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const PointerEvent& each : controller->pointerEvents()) ids.push_back(each.pointerId);
        return ids;
    }

    Ref<TouchController> controller;
    Finger first{0};
    Finger second{1};
};

TEST_F(TouchTest, APinchIsReportedFromTheThirdFrameOfAPairThatIsFarEnoughApart) {
    struct Case {
        float apart;
        bool isReported;
    };
    for (const auto [apart, isReported] : {Case{340, true}, Case{40, false}}) {
        SCOPED_TRACE(apart);
        controller = Surface();
        std::vector<float> offsets;
        controller->onPinchEvent.Add([&](float offset) { offsets.push_back(offset); });
        first.Press({100, 480});
        second.Press({100 + apart, 480});
        RunFrames(1);
        EXPECT_THAT(offsets, testing::IsEmpty());
        RunFrames(1);
        second.MoveBy({54, 0});
        if (isReported) {
            // The first report is the baseline of 0. The second finger then moves 54 pixels
            // outwards, a tenth of the screen width of 540, which is reported as 0.1.
            EXPECT_THAT(offsets, testing::ElementsAre(0, testing::FloatNear(0.1f, 1e-4f)));
        } else {
            EXPECT_THAT(offsets, testing::IsEmpty());
        }
        first.Release();
        // One finger is left, so its movement must add no further report in either case.
        second.MoveBy({54, 0});
        RunFrames(2);
        second.Release();
        EXPECT_EQ(offsets.size(), isReported ? 2u : 0u);
        // The whole canvas goes, so that the next case has a single surface under its fingers.
        Destroy(controller->transform().parent()->gameObject());
        RunFrames(1);
    }
}

TEST_F(TouchTest, HoldingTheKeyMirrorsEachTouchThroughTheCentreUntilItIsReleased) {
    controller = Surface();
    Testing::HoldKey(Key::G);
    first.Press({100, 200});
    const int twin = TouchController::GenerateVirtualPointerId(0);
    EXPECT_EQ(twin, -0x40000000);
    ASSERT_THAT(Ids(), testing::ElementsAre(0, twin));
    // The centre is at 270, 480, so 100, 200 is mirrored to 540 - 100 and 960 - 200.
    EXPECT_EQ(controller->pointerEvents()[1].position, Vector2(440, 760));

    Testing::ReleaseKey(Key::G);
    second.Press({300, 300});
    // A move puts the pointer's event at the end of the list, so 0 now comes after 1.
    first.MoveBy({20, 0});
    // The twin stays until its pointer is released, but the moved pointer has none any more.
    EXPECT_THAT(Ids(), testing::ElementsAre(twin, 1, 0));
    first.Release();
    EXPECT_THAT(Ids(), testing::ElementsAre(1));
    second.Release();
    EXPECT_THAT(Ids(), testing::IsEmpty());
}

TEST_F(TouchTest, AListenerHearsTheScreenUntilItIsDestroyed) {
    controller = Surface();
    const auto spinner = Spawn<Spinner>(R"({"position": [0, 0, 10], "components":
        {"TouchControlListener": {}, "Spinner": {}}})");
    RunFrames(1);
    first.Press({270, 480});
    first.MoveBy({20, 0});
    first.MoveBy({0, 10});
    const Quaternion before = spinner->transform().rotation();
    // Ten pixels turn it by ten degrees. Multiplying the new rotation by the inverse of the old
    // one on the right leaves the turn in world space, free of the pitch and yaw gathered before.
    first.MoveBy({-10, 0});
    // A drag to the left turns it about +y, a drag up about +x, both in world space.
    EXPECT_THAT(Math::ToEuler(spinner->transform().rotation() * Math::Inverse(before)), Near({0, 10, 0}, 0.01f));
    EXPECT_GT(Math::ToEuler(before).x, 9);

    // Only the listener goes. The spinner stays alive, so a rotation that holds still shows that
    // its drags came through the listener.
    Destroy(spinner->Find<TouchControlListener>());
    RunFrames(1);
    const Quaternion held = spinner->transform().rotation();
    first.MoveBy({30, 30});
    EXPECT_NEAR(Math::Angle(held, spinner->transform().rotation()), 0, 1e-3f);
    first.Release();
}

TEST_F(TouchTest, ASpinnerSpinsOnAfterReleaseUntilItIsPressedAgain) {
    controller = Surface();
    const auto spinner = Spawn<Spinner>(R"({"components": {"TouchControlListener": {}, "Spinner": {}}})");
    RunFrames(1);
    first.Press({270, 480});
    first.MoveBy({10, 0});
    // The finger leaves while it moves.
    const int frame = Time::frameCount() + 1;
    // The move and the release share the next frame, so the finger still has speed when it lifts.
    // That speed is what the spinner carries on with.
    Testing::ScriptedDevice().script().Add(frame, {.type = InputEvent::Type::PointerMove, .position = {290, 480}});
    Testing::ScriptedDevice().script().Add(frame, {.type = InputEvent::Type::PointerUp, .position = {290, 480}});
    RunFrames(1);
    const Quaternion released = spinner->transform().rotation();
    RunFor(0.1f);
    EXPECT_GT(Math::Angle(released, spinner->transform().rotation()), 1);
    first.Press({270, 480});
    // The finger stays down from here to the check, so this shows that the press alone ends the
    // spin.
    const Quaternion stopped = spinner->transform().rotation();
    RunFor(0.2f);
    EXPECT_NEAR(Math::Angle(stopped, spinner->transform().rotation()), 0, 1e-3f);
    first.Release();
}

TEST_F(TouchTest, APlaneProjectionReportsThePressAndTheFingerOnThePlane) {
    Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}})");
    controller = Surface(R"(, "TouchToPlane": {})");
    const auto plane = controller->Find<TouchToPlane>();
    std::vector<TouchToPlane::EventData> drags;
    plane->onDrag.Add([&](const TouchToPlane::EventData& data) { drags.push_back(data); });
    std::vector<Vector3> presses;
    plane->onPointerDown.Add([&](const TouchToPlane::EventData& data) {
        presses.push_back(data.pressWorldPosition);
        EXPECT_EQ(data.GetWorldOffset(), Vector3());
    });

    first.Press({270, 480});
    first.Move({370, 330});
    first.Release();
    ASSERT_THAT(presses, testing::ElementsAre(Near({0, 0, 0})));
    ASSERT_FALSE(drags.empty());
    const Ray ray = Camera::Main()->ScreenPointToRay({370, 330});
    // The point where the ray meets y 0: the camera is at height 10 and looks straight down, so
    // the direction's y is negative and the factor positive. The press hit the world origin, which
    // makes the offset equal to the position.
    const Vector3 expected = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    EXPECT_THAT(drags.back().worldPosition, Near(expected));
    EXPECT_THAT(drags.back().GetWorldOffset(), Near(expected));
    EXPECT_GT(expected.x, 0.5f);
    EXPECT_LT(expected.z, -0.5f);

    // A plane along the camera's view gives no point.
    plane->vector3Index = 0;
    first.Press({270, 480});
    first.Release();
    // Still the one press from before: without a point on the plane the event is not raised.
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(TouchTest, ADraggerStaysWithinItsReachAndGoesBack) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}, "PhysicsRaycaster": {}}})");
    const auto dragger = Spawn<WorldDragger2D>(R"({"components": {"BoxCollider": {},
        "WorldDragger2D": {"_lockedAxis": "Z", "_maxDragDistance": 2}}})");
    int released = 0;
    dragger->onRelease().Add([&](WorldDragger2D&) { ++released; });
    // The target is about 6.4 from the start, well beyond the reach of 2. The dragger must stop on
    // the line towards it, at about 1.56, 1.25, 0.
    const Vector2 far = Vector2(Camera::Main()->WorldToScreenPoint({5, 4, 0}));

    first.Press({270, 480});
    EXPECT_TRUE(dragger->isDragging());
    first.MoveBy({10, 0});
    first.Move(far);
    EXPECT_THAT(dragger->transform().position(), Near(glm::normalize(Vector3(5, 4, 0)) * 2.0f));
    first.Release();
    EXPECT_FALSE(dragger->isDragging());
    EXPECT_EQ(released, 1);

    dragger->Back(0.2f);
    // Longer than the 0.2 s asked for, so the way back is complete when the position is read.
    RunFor(0.3f);
    EXPECT_THAT(dragger->transform().position(), Near({0, 0, 0}));

    dragger->SetLock(true);
    // The same gesture as before now neither moves the locked dragger nor raises another release.
    first.Press({270, 480});
    first.Move(far);
    first.Release();
    EXPECT_THAT(dragger->transform().position(), Near({0, 0, 0}));
    EXPECT_EQ(released, 1);
}

TEST_F(TouchTest, AnArrowPointsFromThePressOnceTheDragIsLongEnough) {
    // The arrow is no raycast target, so that it can't catch touches meant for the surface.
    controller = Surface("", R"(, {"name": "Arrow", "components": {"RectTransform": {"size": 40},
        "Image": {"raycastTarget": false}, "DirectionalArrow": {}}})");
    const auto arrow = controller->transform().parent()->FindChild("Arrow")->Find<DirectionalArrow>();
    RunFrames(1);
    const RectTransform& rect = *arrow->Find<RectTransform>();

    first.Press({270, 480});
    // The length needed lies between 0.04 and 0.06 of the screen width: 21.6 pixels keep the arrow
    // hidden and 32.4 show it.
    first.Move({270 + 0.04f * 540, 480});
    EXPECT_FALSE(arrow->gameObject().isActiveSelf());
    first.Move({270 + 0.06f * 540, 480});
    EXPECT_TRUE(arrow->gameObject().isActiveSelf());
    EXPECT_NEAR(rect.anchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-3f);
    // At angle 0 the arrow points up, so pointing right is a quarter turn clockwise, 270 degrees.
    // Its distance from the centre is 200 however long the drag is: the 96 pixels down below also
    // give 200.
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 270, 1e-3f);
    first.Move({270, 480 - 0.1f * 960});
    EXPECT_NEAR(rect.anchoredPosition().y, -200, 1e-3f);
    first.Release();
    EXPECT_FALSE(arrow->gameObject().isActiveSelf());
}

} // namespace
} // namespace Quillmoor
