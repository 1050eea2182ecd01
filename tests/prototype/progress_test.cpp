/*
 * Tests the level progress bar through what its markers show, where they stand and where the
 * pointer is. The fixture puts one bar on a canvas, and its helpers read a row of five slots back
 * as short strings. A bar is set up with Init, then SetMaxNumber, then UpdateProgress, which lays
 * the row out; Play walks on from the number reached. The tests move time on with RunFor, so their
 * expectations are tied to moments of the animation.
 */
#include "engine/content/content.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prototype/progress/level_progress_bar.h"
#include "prototype/progress/level_progress_number.h"
#include "prototype_test.h"

namespace Quillmoor::Prototype {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::LooksLike;

class ProgressTest : public CanvasTest {
protected:
    void SetUp() override {
        // The base makes the canvas that the bar is placed on, so it has to run first.
        CanvasTest::SetUp();
        bar = AddBar({0, 0});
    }

    Ref<LevelProgressBar> AddBar(const Vector2& position) {
        const auto made = Instantiate(Content::Load<LevelProgressBar>("Prototype/LevelProgressBar"), canvas);
        RectTransform::Of(made->gameObject()).SetAnchoredPosition(position);
        return made;
    }

    std::vector<Ref<LevelProgressNumber>> Markers(const Ref<LevelProgressBar>& of = nullptr) const {
        // The search is confined to one bar's row, since LooksRight has three bars on the canvas.
        // A null ref stands for the fixture's own bar.
        return Named("Content", &*(of ? of : bar)).FindAllInChildren<LevelProgressNumber>();
    }
    /// What each marker shows: its text, "+" when on, and nothing at all when it is invisible.
    std::vector<std::string> Shown(const Ref<LevelProgressBar>& of = nullptr) const {
        const auto on = Content::Load<Sprite>("Prototype/Sprites/MarkerOn");
        std::vector<std::string> shown;
        for (const auto& marker : Markers(of)) {
            // A marker out of use is shrunk rather than removed. It still gets an entry, so an
            // index in the result stays the slot number.
            if (marker->transform().localScale().x < 0.01f) {
                shown.emplace_back();
                continue;
            }
            // This compares refs, so it counts on a second load of the path giving the very sprite
            // that the marker holds.
            const bool isOn = marker->Find<Image>()->sprite() == on;
            shown.push_back(Named<Label>("Number", &*marker).text() + (isOn ? "+" : ""));
        }
        return shown;
    }
    float PointerX() const { return Named("Pointer", &*bar).transform().position().x; }
    float MarkerX(int slot) const { return Markers().at(slot)->transform().position().x; }

    Ref<LevelProgressBar> bar;
};

// The first marker shows the level less the focus slot: 10 - 1 = 9 and 10 - 3 = 7. The outer slots
// 0 and 4 are not accepted and give 8, which is the row for slot 2.
TEST_F(ProgressTest, TheFocusSlotIsAlwaysAnInnerOne) {
    struct Case {
        int focusIndex;
        const char* first;
    };
    for (const auto [focusIndex, first] :
         {Case{0, "Item_8"}, Case{1, "Item_9"}, Case{3, "Item_7"}, Case{4, "Item_8"}}) {
        SCOPED_TRACE(focusIndex);
        bar->Init(1, focusIndex);
        bar->SetMaxNumber(20);
        bar->UpdateProgress(10);
        EXPECT_EQ(Markers()[0]->name(), first);
    }
}

TEST_F(ProgressTest, TheRowShowsTheLevelsAroundTheCurrentOne) {
    bar->Init(1, 2);
    bar->SetMaxNumber(20);
    // The returned list holds the markers in use. Level 1 in focus slot 2 would start the row at
    // -1, but it starts at 0, so the current level falls on slot 1 and the pointer goes there.
    EXPECT_EQ(bar->UpdateProgress(1).size(), 5);
    // The first marker may show one below the minimum.
    EXPECT_THAT(Shown(), ElementsAre("0+", "1+", "2", "3", "4"));
    EXPECT_FLOAT_EQ(PointerX(), MarkerX(1));

    bar->UpdateProgress(10);
    EXPECT_THAT(Shown(), ElementsAre("8+", "9+", "10+", "11", "12"));
    EXPECT_FLOAT_EQ(PointerX(), MarkerX(2));

    bar->SetMaxNumber(11);
    // With 11 as the maximum, the slot for 12 is blank and only four of the five markers are in
    // use.
    EXPECT_EQ(bar->UpdateProgress(10).size(), 4);
    EXPECT_THAT(Shown(), ElementsAre("8+", "9+", "10+", "11", ""));

    bar->SetCustomText(11, "Boss");
    bar->UpdateProgress(10);
    EXPECT_THAT(Shown(), ElementsAre("8+", "9+", "10+", "Boss", ""));
    // Prepare drops the custom texts, and the UpdateProgress after it writes the plain number
    // back.
    bar->Prepare();
    bar->UpdateProgress(10);
    EXPECT_THAT(Shown(), ElementsAre("8+", "9+", "10+", "11", ""));
}

TEST_F(ProgressTest, WithoutAMaximumOnlyZeroShows) {
    bar->Init(1, 2);
    EXPECT_EQ(bar->UpdateProgress(1).size(), 1);
    EXPECT_THAT(Shown(), ElementsAre("0+", "", "", "", ""));
}

TEST_F(ProgressTest, PlayWalksThePointerOnAndScrollsTheRowMarkerByMarker) {
    bar->Init(1, 2);
    bar->SetMaxNumber(20);
    bar->UpdateProgress(10);
    const float focusX = MarkerX(2);
    const float nextX = MarkerX(3);
    // The 1 is the time for one step, not for the whole walk. From 10 to 12 there are two steps,
    // and the waits below add up to 2.05 seconds, just past the end.
    const RoutineHandle playing = bar->Play(12, 1);

    RunFor(0.5f);
    EXPECT_NEAR(PointerX(), nextX, 0.5f);
    EXPECT_THAT(Shown(), ElementsAre("8+", "9+", "10+", "11+", "12"));
    EXPECT_NEAR(Markers()[3]->transform().localScale().x, 1.5f, 0.15f);
    RunFor(0.25f);
    EXPECT_NEAR(Markers()[3]->transform().localScale().x, 1, 0.01f);
    // The row scrolls one marker to the left, and is laid out afresh around the new level.
    RunFor(0.2f);
    EXPECT_NEAR(MarkerX(3), focusX, 2);
    RunFor(0.1f);
    EXPECT_EQ(bar->currentNumber(), 11);
    EXPECT_THAT(Shown(), ElementsAre("9+", "10+", "11+", "12", "13"));
    // And the pointer has set off from the focus towards 12.
    EXPECT_GT(PointerX(), focusX - 0.5f);
    EXPECT_LT(PointerX(), nextX);
    RunFor(1);
    EXPECT_EQ(bar->currentNumber(), 12);
    EXPECT_FALSE(playing.isRunning());

    // The bar already stands at 12, so there is nothing to walk and the routine is over at once.
    EXPECT_FALSE(bar->Play(12, 1).isRunning());
}

TEST_F(ProgressTest, PlayBelowTheFirstMarkerLogsAndStops) {
    bar->Init(2, 2);
    bar->SetMaxNumber(20);
    bar->UpdateProgress(1);
    // With a minimum of 2 the row starts at 1. The first step down would need a marker for 0,
    // which the row doesn't have, so the walk ends there and the number stays 1.
    const RoutineHandle playing = bar->Play(-1, 0.2f);
    RunFor(1);
    EXPECT_FALSE(playing.isRunning());
    EXPECT_EQ(bar->currentNumber(), 1);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("number is out of range:0"));
}

TEST_F(ProgressTest, OverlappingPopsLeaveTheMarkerAtItsSize) {
    bar->Init(1, 2);
    bar->SetMaxNumber(20);
    bar->UpdateProgress(10);
    LevelProgressNumber& marker = *Markers()[3];
    marker.PlayOn(0.25f);
    RunFor(0.1f);
    // The second pop starts 0.1 seconds into the first. It has to start from the full 1.5 again
    // and end at 1; taking the half-shrunk size as the resting one would leave the marker too
    // large.
    marker.PlayOn(0.25f);
    EXPECT_NEAR(marker.transform().localScale().x, 1.5f, 0.001f);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(marker.transform().localScale().x, 1);
}

TEST_F(ProgressTest, LooksRight) {
    const auto second = AddBar({0, -260});
    const auto third = AddBar({0, -520});
    bar->Init(2, 2);
    bar->SetMaxNumber(99);
    bar->UpdateProgress(1);
    second->Init(2, 2);
    second->SetMaxNumber(99);
    // The row shows 7 to 11 at the time of the picture, so this text stays out of it. That matters
    // below, where std::stoi would throw on a text without digits.
    second->SetCustomText(12, "★");
    second->UpdateProgress(9);
    third->Init(2, 2);
    third->SetMaxNumber(11);
    third->UpdateProgress(10);
    second->Play(10, 1);
    RunFor(0.6f);
    // No frame is run after the picture, so the positions read below are those that were drawn.
    const Bitmap picture = Shoot();

    // The middle row has moved on to 10, and scrolls under the pointer to bring it to the focus slot.
    EXPECT_THAT(Shown(bar), ElementsAre("1+", "2", "3", "4", "5"));
    EXPECT_THAT(Shown(second), ElementsAre("7+", "8+", "9+", "10+", "11"));
    EXPECT_THAT(Shown(third), ElementsAre("8+", "9+", "10+", "11", ""));
    const float pointerX = Named("Pointer", &*second).transform().position().x;
    EXPECT_GT(pointerX, Markers(second)[3]->transform().position().x + 5);
    EXPECT_LT(pointerX, Markers(second)[4]->transform().position().x);

    // The ring of a marker has its sprite's colour: orange when reached, grey when not; the maximum's neighbour is
    // only the bar's line, and the pointer stands over the current level.
    const Color32 on = Color::FromBytes(0xFF, 0xB0, 0x20);
    const Color32 off = Color::FromBytes(0xB8, 0xAD, 0xC8);
    const Color32 backdrop = Color::FromBytes(0x6C, 0x5A, 0x8E);
    for (const auto& row : {bar, second, third}) {
        for (const auto& marker : Markers(row)) {
            SCOPED_TRACE(marker->name());
            const Vector3 at = marker->transform().position();
            auto& number = Named<Label>("Number", &*marker);
            const std::string shown = number.text();
            if (marker->transform().localScale().x < 0.01f) {
                EXPECT_THAT(picture.At(int(at.x), int(at.y) - 20), LooksLike(backdrop));
                continue;
            }
            // At 0.6 seconds into its step the second row's number need not have gone up yet,
            // while its marker 10 is already on; hence the exception.
            const bool isOn = std::stoi(shown) <= row->currentNumber() || (row == second && shown == "10");
            EXPECT_THAT(picture.At(int(at.x), int(at.y) - 20), LooksLike(isOn ? on : off, 8));
            EXPECT_TRUE(FitsItsBox(number)) << shown;
        }
        if (row == second) continue;
        const Vector3 pointer = Named("Pointer", &*row).transform().position();
        // The first row begins at its current level, 1, in slot 0. The third shows 8 to 11 with 10
        // in the focus slot, 2.
        const Vector3 current = Markers(row)[row == bar ? 0 : 2]->transform().position();
        EXPECT_FLOAT_EQ(pointer.x, current.x);
        EXPECT_GT(pointer.y, current.y + 25);
        EXPECT_THAT(picture.At(int(pointer.x), int(pointer.y)), LooksLike(Color::FromBytes(0xF0, 0x50, 0x7E), 8));
    }
}

} // namespace
} // namespace Quillmoor::Prototype
