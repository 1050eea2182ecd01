/*
 * Covers the services close to the device: vibration, full-screen touch, small animated hints,
 * links and version numbers. The vibration tests put a scripted phone in place of the hardware and
 * read what it felt as a list of texts. The other tests spawn a component from JSON, give it time
 * or touches, and compare the result with exact figures.
 */
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/device/full_screen_input_handler.h"
#include "services/device/haptics.h"
#include "services/device/instruction.h"
#include "services/device/level_complete.h"
#include "services/device/no_connection_window.h"
#include "services/device/pointer_state.h"
#include "services/device/vibration.h"
#include "services/hub_fixture.h"
#include "services/services_fixture.h"
#include "support/finger.h"

namespace Testing {
namespace {

using namespace Engine;
using Feedback = Velmora::Vibration::Type;

// Stands in for both vibration interfaces and writes their pulses to one list. The two flags make
// connecting or vibrating throw. Patterns and Cancel leave no entry.
struct Phone final : IVibratorDevice, Velmora::Vibration::IHaptics {
    bool isMobile() const override { return true; }
    void Connect() override {
        if (isOutOfReach) throw std::runtime_error("no service");
    }
    bool hasVibrator() const override { return true; }
    void Vibrate(std::int64_t milliseconds) override {
        if (isBroken) throw std::runtime_error("stuck");
        felt.push_back(std::to_string(milliseconds));
    }
    void Vibrate(std::span<const std::int64_t>, int) override {}
    void Cancel() override {}
    bool supportsDefaultVibration() const override { return true; }
    void VibrateDefault() override { felt.emplace_back("default"); }
    void Play(Feedback type) override { felt.push_back(fmt::format("{} {:.1f}", EnumName(type), Time::time())); }

    bool isOutOfReach = false;
    bool isBroken = false;
    Lines felt;
};

class VibrationTest : public HubTest {
protected:
    // One object serves both interfaces. It belongs to the fixture, so its list and flags last
    // through a second Launch.
    void ProvideClients(Runtime& runtime) override {
        HubTest::ProvideClients(runtime);
        runtime.Provide<IVibratorDevice>(phone);
        runtime.Provide<Velmora::Vibration::IHaptics>(phone);
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(VibrationTest, PulsesKeepTheirDistanceAndObeyTheStoredSetting) {
    Launch();
    EXPECT_TRUE(hub->HasVibrator());
    // The weak pulse is felt as 5. Another 0.1 seconds later is swallowed, while the strong one at
    // 0.15 is felt as 100, so the least distance lies between the two.
    hub->VibrateWeak();
    RunFor(0.1f);
    hub->VibrateWeak();
    RunFor(0.05f);
    hub->VibrateStrong();
    hub->SetEnableVibration(false);
    // The new launch reads the stored setting, and the hub's strong pulse is not felt. The setting
    // does not stop the direct calls to Vibrator, which still yield one default pulse.
    Launch();
    hub->VibrateStrong();
    Vibrator::Instance().VibrateEngineApi();
    Vibrator::Instance().VibrateDefault();
    EXPECT_THAT(phone->felt, ElementsAre("5", "100", "default"));
}

TEST_F(VibrationTest, AFailingDeviceIsLoggedAndTheCallerSeesNothing) {
    phone->isBroken = true;
    Launch();
    std::string told;
    Vibrator::Instance().onError = [&](const std::exception& failure) { told = failure.what(); };
    hub->VibrateWeak();
    EXPECT_EQ(told, "stuck");
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("stuck"));

    // Now connecting itself fails, during Launch. The hub then reports no vibrator although the
    // phone says it has one, and the failure is logged once, with its type.
    phone->isOutOfReach = true;
    Launch();
    EXPECT_FALSE(hub->HasVibrator());
    hub->VibrateWeak();
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("runtime_error no service"));
}

TEST_F(VibrationTest, ASeriesPlaysByItself) {
    Launch();
    Velmora::Vibration::Vibrate(Feedback{7});
    // The first of the three plays at once and the others follow at steps of 0.5 seconds, with no
    // further calls. The value 7 above leaves no entry.
    Velmora::Vibration::Vibrate(Feedback::Success, 3, 0.5f);
    RunFor(3);
    EXPECT_THAT(phone->felt, ElementsAre("Success 0.0", "Success 0.5", "Success 1.0"));
}

TEST_F(ServicesTest, TheFullScreenHandlerPassesOnEveryFingerAndThePointerStateTracksIt) {
    const auto handler = Spawn<Velmora::FullScreenInputHandler>(R"({"components": {"Camera": {}, "Button": {},
        "FullScreenInputHandler": {"attachedCamera": ".", "receiver": ".", "distanceFromCamera": 5}}})");
    int clicks = 0;
    handler->Find<Button>()->onClick.Add([&] { ++clicks; });
    Finger(4).Tap({270, 480});
    Finger(9).Tap({540, 100});
    EXPECT_EQ(clicks, 1);
    // Both axes are divided by the width of 540, so y can exceed 1. The position is still that of
    // the first tap: the second, at the right edge, neither clicked nor moved it.
    EXPECT_EQ(handler->NormalizedScreenPosition(), Vector2(0.5f, 480.0f / 540));

    Velmora::PointerState state;
    Finger finger(1);
    finger.Press({100, 100});
    state.OnDown(1, handler->ScreenPosition(), handler->NormalizedScreenPosition());
    finger.MoveBy({10, 0});
    // The delta covers the time since the last update, so the second update, without a move, gives
    // 0.
    for (const float moved : {10.0f, 0.0f}) {
        state.UpdatePositions(*handler);
        EXPECT_EQ(state.GetPointer(1).ScreenPositionDelta(), Vector2(moved, 0));
    }
    // The list has two entries although only pointer 1 went down, so its size does not tell how
    // many fingers are on the screen.
    EXPECT_THAT(state.GetPointers(), SizeIs(2));
    EXPECT_TRUE(state.AnyDown());
    state.OnUp(1);
    EXPECT_FALSE(state.AnyDown());
}

TEST_F(ServicesTest, TheBannerPopsInOverAFadingEcho) {
    const auto banner = Spawn<LevelComplete>(R"({"components": {"LevelComplete": {"main": "Main", "back": "Back"}},
        "children": [{"name": "Back", "components": {"Image": {}}}, {"name": "Main", "components": {"Image": {}}}]})");
    // The images come in the order of the children, and Back is listed first.
    const auto images = banner->FindAllInChildren<Image>();
    const Image &back = *images[0], &main = *images[1];
    RunFrames(1);
    EXPECT_FALSE(main.enabled());
    banner->Show();
    RunFor(0.25f);
    // After 0.25 seconds the exponents 4, 3 and 1 stand for rates of 16, 12 and 4 a second. The
    // echo grows towards 1.2 while its alpha falls to about 0.37.
    EXPECT_THAT(main.transform().localScale(), Near(Vector3(1 - std::exp(-4.0f))));
    EXPECT_THAT(back.transform().localScale(), Near(Vector3(1.2f * (1 - std::exp(-3.0f)))));
    EXPECT_NEAR(back.color().a, std::exp(-1.0f), 1e-4);
    // Without the animation Show goes straight to the final state: full size and no echo.
    banner->SetEnableAnimation(false);
    banner->Show();
    EXPECT_FALSE(back.enabled());
    EXPECT_THAT(main.transform().localScale(), Near(Vector3(1)));
}

TEST_F(ServicesTest, TheFingerHintEasesOutFadesAndLoops) {
    const auto hint = Spawn<Instruction>(R"({"components": {"Instruction":
        {"start": [0, 10], "end": [100, 10], "moveDuration": 2, "root": "Finger", "fingerImage": "Finger"}},
        "children": [{"name": "Finger", "components": {"RectTransform": {}, "Image": {}}}]})");
    const auto finger = hint->FindInChildren<Image>();
    hint->Show();
    // Three seconds into a move of two is halfway through the second pass. Easing out gives 1 -
    // 0.5 * 0.5 = 0.75 of the way, so x is 75. The half second after Hide only fades the finger
    // and does not move it further.
    hint->ManualUpdate(3);
    hint->Hide();
    hint->ManualUpdate(0.5f);
    EXPECT_EQ(finger->rectTransform().anchoredPosition(), Vector2(75, 10));
    EXPECT_EQ(finger->color().a, 0.25f);
}

TEST_F(ServicesTest, AClickOpensTheLink) {
    Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"Image": {}, "OpenLinkOnButtonClick": {"linkURL": "https://example.com/terms"}}}]})");
    Finger().Tap({10, 10});
    // The info log is where the opened link can be seen.
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains(HasSubstr("https://example.com/terms")));
}

TEST(VersionTest, NumbersAreTakenFromAmongOtherCharacters) {
    using Window = Velmora::NoConnectionWindow;
    // The second figure is where to go on reading: the number ends before the point at index 4, so
    // it is 5. A start beyond the end of the text gives no number and 0.
    EXPECT_THAT(Window::ExtractNumber("ab10.4", 0), testing::FieldsAre(10, 5));
    EXPECT_THAT(Window::ExtractNumber("ab", 7), testing::FieldsAre(std::nullopt, 0));
    EXPECT_THAT(Window::ExtractVersionNumber("v1.2.3"), testing::FieldsAre(1, 2, 3));
    // A number too large for an int is held at INT_MAX, and a missing third part stays empty
    // instead of becoming 0.
    EXPECT_THAT(Window::ExtractVersionNumber("99999999999.0"), testing::FieldsAre(INT_MAX, 0, std::nullopt));
}

} // namespace
} // namespace Testing
