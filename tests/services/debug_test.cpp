/*
 * Works the debug menu the way a person would, through taps on a screen of 540 by 960. A test
 * dials the tap code, which opens the overlay, then taps controls by name and checks the hub, the
 * client or the labels. The last two tests cover the figures of the frame-rate view and the mesh
 * its text is drawn with.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/label.h"
#include "services/debug/currency_target.h"
#include "services/debug/debug_text.h"
#include "services/hub_fixture.h"
#include "support/finger.h"

namespace Testing {
namespace {

using namespace Engine;

struct Purse final : Component, ICurrencyTarget {
    void AddMoney(int amount) override { money += amount; }
    void AddGem(int amount) override { gems += amount; }
    int money = 0;
    int gems = 0;
};

class DebugTest : public HubTest {
protected:
    void SetUp() override { LaunchAndSettle(); }

    /// Each press is held for a few frames.
    void Dial(std::string_view digits) {
        Finger finger;
        for (const char digit : digits) {
            const int key = digit - '1';
            finger.Press({90 + key % 3 * 180, 160 + key / 3 * 320});
            RunFrames(3);
            finger.Release();
        }
    }

    void Tap(std::string_view name) { Finger().Tap(Named(name)); }
    bool IsOverlayOn() const { return Named("Overlay").Find<Canvas>()->enabled(); }
    std::string TextOf(std::string_view name) const { return Named(name).Find<Label>()->text(); }
};

TEST_F(DebugTest, TheTapCodeOpensTheMenuAndTakesNoPressFromTheGame) {
    int clicks = 0;
    Spawn<Button>(R"({"components": {"Canvas": {}}, "children": [{"components": {"Image": {}, "Button": {}}}]})")
        ->onClick.Add([&] { ++clicks; });
    // Eight digits with a stray 5 in front are one short of the code; the following 7 completes
    // 13971397. The button counts all eight presses, so the detector only listens.
    Dial("51397139");
    EXPECT_FALSE(IsOverlayOn());
    EXPECT_EQ(clicks, 8);
    Dial("7");
    EXPECT_TRUE(IsOverlayOn());
    EXPECT_THAT(TextOf("Versions"), StartsWith("app: 1.0.0\nbuild: 1\n"));
    EXPECT_EQ(TextOf("Resolution"), "540 x 960 dpi=160");

    Tap("Close");
    EXPECT_FALSE(IsOverlayOn());
    Dial("13971397");
    EXPECT_TRUE(IsOverlayOn());
}

TEST_F(DebugTest, EachControlOfTheMenuDoesItsJob) {
    hub->InitializeAbTest({2, "Stale", {"x"}});
    Dial("13971397");
    // No purse exists yet, so this tap changes nothing: the money below is 1000, from the second
    // tap alone.
    Tap("Add Money");
    const auto purse = Make<Purse>();
    for (const char* name : {"Add Money", "Add Gem", "Add Gem", "MediationDebugger"}) Tap(name);
    EXPECT_EQ(purse->money, 1000);
    EXPECT_EQ(purse->gems, 2000);
    EXPECT_THAT(ads->calls, ElementsAre("debugger"));

    for (const float scale : {5.0f, 1.0f}) {
        Tap("Switch Speed: 1x/5x");
        EXPECT_EQ(Time::timeScale(), scale);
    }

    EXPECT_THAT(TextOf("Groups"), HasSubstr("2: Stale_x"));
    // The stale group goes, and group 0 takes the value that is also stored.
    Tap("ResetGroups");
    EXPECT_EQ(TextOf("Groups"), "0: " + StoredRecord().testGroupValues.at(0) + "\n1: \n2: \n3: \n4: \n5: \n");

    bool wentOn = false;
    hub->onNextLevelButton = [&] { wentOn = true; };
    for (const char* name : {"LevelToggle", "Close", "PrevLevel", "NextLevel"}) Tap(name);
    EXPECT_TRUE(wentOn);
}

TEST_F(DebugTest, OneLongFrameShowsInTheSpikeFigureMoreThanInTheAverage) {
    Dial("13971397");
    Tap("FpsToggle");
    Tap("Close");
    RunFor(5);
    hub->ResetInterstitialTimer();
    RunFor(0.5f);
    const auto text = Named("FpsView").Find<DebugText>();
    EXPECT_EQ(text->Text(), "AVG: 60.0\nSPK: 60.0\n540x960(160)\nadT: 0.5");
    // The average matches a window of 20 frames: 19 of 1/60 second and one of 0.1 take 0.4167
    // seconds, which gives 48.
    runtime().Step(0.1f);
    EXPECT_THAT(text->Text(), StartsWith("AVG: 48.0\nSPK: 14.5\n"));
    EXPECT_TRUE(IsOverlayOn());
    hub->SetEnableFpsView(false);
    RunFrames(1);
    EXPECT_FALSE(IsOverlayOn());
}

TEST_F(DebugTest, TextIsAQuadForEachGlyphOverTheBackground) {
    const auto text =
        Spawn<DebugText>(R"({"components": {"RectTransform": {"size": [200, 100]}, "DebugText": {"text": "A\n B"}}})");
    GraphicMesh mesh;
    text->BuildMesh(mesh);
    Lines topLefts;
    for (const auto& face : mesh.faces()) {
        const auto [position, uv] = mesh.CornersOf(face).front();
        topLefts.push_back(fmt::format("{} {} in cell {} {}", position.x, position.y, uv.x * 16, (1 - uv.y) * 16));
    }
    // The background comes first and samples the middle of one cell. Glyph cells follow the
    // character code: A is 0x41, so column 1 and row 4. Text starts 8 units inside the corner,
    // lines are 36 apart, and the space moves B by 17 without a quad of its own.
    EXPECT_THAT(topLefts, ElementsAre("-100 50 in cell 15.5 7.5", "-92 42 in cell 1 4", "-75 6 in cell 2 4"));
}

} // namespace
} // namespace Testing
