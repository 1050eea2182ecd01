/*
 * Exercises the prototype's overlays, modal window, covered button and overlay cursor on a live
 * canvas. A fixture builds its object from a template or from inline JSON, and a test then starts
 * an animation, moves time on with RunFor or RunFrames and reads scales, alphas and active flags.
 * Time adds up within a test, so each RunFor picks a moment relative to the steps before it, and
 * changing one shifts the checks after it. Two tests also take screenshots and compare pixels with
 * colours worked out by hand.
 */
#include "engine/content/content.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prototype/ui/button_with_cover.h"
#include "prototype/ui/modal_window.h"
#include "prototype/ui/overlay_cursor.h"
#include "prototype/ui/overlay_screen.h"
#include "prototype/ui/overlay_world.h"
#include "prototype_test.h"
#include "toolkit/ui/button_press_animation.h"
#include "utils/rect_transforms.h"

namespace Quillmoor::Prototype {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Tests compare a component's sprite with a second call of this helper, so they rely on two loads
// of one path comparing equal.
Ref<Sprite> Icon(std::string_view name) { return Content::Load<Sprite>(fmt::format("Prototype/Sprites/{}", name)); }

class UiTest : public CanvasTest {};

// UiTest::SetUp has to run first, because the overlay is made on the canvas that the helpers
// search by name.
class OverlayScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        overlay = Make<OverlayScreen>("Prototype/OverlayScreen");
    }

    float alpha() const { return Named<CanvasGroup>("OverlayScreen", &*canvas).alpha; }
    const CanvasGroup& header() const { return Named<CanvasGroup>("Header", &*canvas); }
    // Only x is read, which stands for the whole scale as long as the header scales evenly.
    float headerScale() const { return header().transform().localScale().x; }

    Ref<OverlayScreen> overlay;
};

// Pins the timelines from both sides. A fail has the screen opaque at 0.5 s with the header still
// clear, and the header opaque by 0.75 s. A hide has shrunk the header by 0.35 s but switches the
// object off only between 0.35 s and 0.62 s. A show is opaque at 0.25 s and has its header at full
// scale by 0.61 s.
TEST_F(OverlayScreenTest, EachAnimationTakesItsTimeAndEndsWhereItShould) {
    EXPECT_FALSE(IsShown(*overlay));
    overlay->PlayFail();
    RunFor(0.5f);
    EXPECT_NEAR(alpha(), 1, 0.01f);
    EXPECT_NEAR(header().alpha, 0, 0.01f);
    RunFor(0.25f);
    EXPECT_NEAR(header().alpha, 1, 0.01f);
    // A fail brings the header in by alpha alone, so its scale is already full here, whereas a
    // show pops it up from zero.
    EXPECT_FLOAT_EQ(headerScale(), 1);

    overlay->PlayHide();
    RunFor(0.35f);
    EXPECT_NEAR(headerScale(), 0, 0.01f);
    EXPECT_TRUE(IsShown(*overlay));
    RunFor(0.27f);
    EXPECT_FALSE(IsShown(*overlay));

    overlay->PlayShow();
    RunFor(0.25f);
    EXPECT_NEAR(alpha(), 1, 0.01f);
    EXPECT_NEAR(headerScale(), 0, 0.01f);
    RunFor(0.36f);
    EXPECT_NEAR(headerScale(), 1, 0.01f);
}

// The hide is cut off at 0.4 s, before it would switch the overlay off. The second show then runs
// for 1 s, well past that moment, so a leftover ending of the hide would be caught here.
TEST_F(OverlayScreenTest, AShowThatBreaksIntoAHideKeepsTheOverlay) {
    overlay->PlayShow();
    RunFor(1);
    overlay->PlayHide();
    RunFor(0.4f);
    overlay->PlayShow();
    RunFor(1);
    EXPECT_TRUE(IsShown(*overlay));
    EXPECT_NEAR(alpha(), 1, 0.01f);
    // Unlike PlayHide, Hide takes effect at once, so no time runs before the check.
    overlay->Hide();
    EXPECT_FALSE(IsShown(*overlay));
}

TEST_F(OverlayScreenTest, OnlyTheLastChosenHeaderShows) {
    const auto& text = Named("Text", &*overlay);
    const auto& image = Named<Image>("Image", &*overlay);
    overlay->SetHeaderText("Clear!");
    EXPECT_TRUE(text.isActiveSelf());
    EXPECT_FALSE(image.gameObject().isActiveSelf());
    overlay->SetHeaderSprite(Icon("Star")).SetHeaderColor(Colors::Red);
    EXPECT_FALSE(text.isActiveSelf());
    EXPECT_TRUE(image.gameObject().isActiveSelf());
    EXPECT_EQ(image.sprite(), Icon("Star"));
    EXPECT_EQ(image.color(), Colors::Red);
    // The text is switched off by now, yet it takes the colour too, so the colour doesn't depend
    // on which header is chosen.
    EXPECT_EQ(text.Find<Label>()->color(), Colors::Red);
}

TEST_F(OverlayScreenTest, LooksRight) {
    // The rectangle is worked out at each call, so it follows the animations. Call it once they
    // have settled, unless a moving position is wanted.
    const auto worldRect = [&](std::string_view name) {
        return Utils::GetWorldRect(RectTransform::Of(Named(name, &*overlay)));
    };
    // How many pixels in the rectangle look like the colour.
    const auto count = [](const Bitmap& picture, const Rect& area, Color32 color) {
        // Walks whole pixels from the truncated lower corner up to, but not including, the
        // truncated upper one. Each channel may be off by 3 to allow for rounding in blending, and
        // each match adds one to the sum.
        int found = 0;
        for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.max().y); ++y) {
            for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.max().x); ++x) {
                const Color32 pixel = picture.At(x, y);
                found += std::abs(pixel.r - color.r) <= 3 && std::abs(pixel.g - color.g) <= 3 &&
                         std::abs(pixel.b - color.b) <= 3;
            }
        }
        return found;
    };
    // The ribbon's band, right of the middle where no header reaches, and the gift's yellow ribbon.
    const auto bandPoint = [&] {
        // Takes the point 80% of the way across and 30% of the height below the top, with y
        // pointing up. A ribbon at x 100 and 200 wide gives x = 260.
        const Rect ribbon = worldRect("Ribbon");
        return Vector2Int(static_cast<int>(ribbon.position.x + ribbon.size.x * 0.8f),
                          static_cast<int>(ribbon.max().y - ribbon.size.y * 0.3f));
    };
    const Color32 band = Color::FromBytes(0xD9, 0x42, 0x5E);
    const Color32 gold = Color::FromBytes(0xFF, 0xCB, 0x3D);
    // The background's #1E1230 at an alpha of 0xB8 over the canvas's #6C5A8E.
    const Color32 dimmed = Color::FromBytes(0x34, 0x26, 0x4A);

    // One second is past the 0.75 s that a fail needs, so the picture shows the settled state.
    overlay->SetHeaderText("Fail").PlayFail();
    RunFor(1);
    const Bitmap failed = Shoot();
    // Kept by value while the text is the chosen header. The second half reuses this area after
    // the image has replaced the text.
    const Rect text = worldRect("Text");
    EXPECT_TRUE(FitsItsBox(Named<Label>("Text", &*overlay)));
    EXPECT_TRUE(Utils::GetWorldRect(RectTransform::Of(Named("Ribbon", &*overlay))).Contains(text.center()));
    // This point lies on the dimmed background, clear of the ribbon. Its red comes from 30 ×
    // 184/255 + 108 × 71/255, about 52, which is 0x34.
    EXPECT_THAT(failed.At(270, 100), Testing::LooksLike(dimmed));
    EXPECT_THAT(failed.At(bandPoint().x, bandPoint().y), Testing::LooksLike(band));
    EXPECT_GT(count(failed, text, Colors::White), 300) << "the white letters";
    EXPECT_EQ(count(failed, text, gold), 0);

    // The show starts straight from the failed state, with no hide between, so it also proves that
    // the header is swapped on an overlay that is already up.
    overlay->SetHeaderSprite(Icon("Gift")).PlayShow();
    RunFor(1);
    const Bitmap shown = Shoot();
    EXPECT_FALSE(IsShown(Named("Text", &*overlay)));
    EXPECT_TRUE(text.Contains(worldRect("Image").center()));
    EXPECT_THAT(shown.At(270, 100), Testing::LooksLike(dimmed));
    EXPECT_THAT(shown.At(bandPoint().x, bandPoint().y), Testing::LooksLike(band));
    // Looks in the old text's area, so a single leftover white letter pixel would fail it.
    EXPECT_EQ(count(shown, text, Colors::White), 0);
    EXPECT_GT(count(shown, worldRect("Image"), gold), 50) << "the gift's bow and ribbon";
}

class OverlayWorldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The world starts inactive, so a later IsShown proves that PlayShow switched it on. The
        // stage sits outside the canvas, and the component finds both the stage and the overlay by
        // the names given here.
        world = Spawn<OverlayWorld>(R"({"name": "World", "active": false, "components": {"OverlayWorld": {
            "_stage": "Stage", "_overlayScreen": "Overlay"}}, "children": [{"name": "Stage"},
            {"components": {"Canvas": {}}, "children": [{"name": "Overlay", "template": "Prototype/OverlayScreen"}]}]})");
    }

    float stageScale() const { return world->stage()->localScale().x; }

    Ref<OverlayWorld> world;
};

// The stage waits for the overlay: at 0.6 s, about when the overlay's own show ends, it is still
// at zero, and by 0.96 s it is full size. Hiding is quicker, with the world off and the callback
// run once within 0.36 s.
TEST_F(OverlayWorldTest, TheStagePopsAfterTheOverlayAndShrinksWithIt) {
    world->PlayShow("Wow");
    EXPECT_TRUE(IsShown(*world));
    EXPECT_EQ(Named<Label>("Text").text(), "Wow");
    RunFor(0.6f);
    EXPECT_NEAR(stageScale(), 0, 0.01f);
    RunFor(0.36f);
    EXPECT_NEAR(stageScale(), 1, 0.01f);

    int completions = 0;
    world->PlayHide([&] { ++completions; });
    RunFor(0.36f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsShown(*world));
}

// The hide is interrupted at 0.2 s of its roughly 0.36 s. Showing again must drop both its
// switching off and its callback, so the count stays at 0 even after 1.2 s, long past the time
// when the hide would have ended.
TEST_F(OverlayWorldTest, APendingHideDoesNotSwitchOffAWorldThatIsShownAgain) {
    world->PlayShow("Wow");
    RunFor(1);
    int completions = 0;
    world->PlayHide([&] { ++completions; });
    RunFor(0.2f);
    world->PlayShow("Again");
    RunFor(1.2f);
    EXPECT_TRUE(IsShown(*world));
    EXPECT_TRUE(IsShown(Named("Overlay")));
    EXPECT_NEAR(stageScale(), 1, 0.01f);
    EXPECT_EQ(completions, 0);
}

class ModalWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window = Make<ModalWindow>("Prototype/ModalWindow");
    }

    // The returned row lets a test go on chaining setters. Without a callback the row gets an
    // empty function, which suits the tests that never click it.
    Ref<ModalWindowItem> AddRow(std::string_view title, int stars = 2, std::function<void()> onClick = nullptr) {
        return window->PrepareItem(std::move(onClick), title, Icon("Gift"), "x2", stars, "A present for you.");
    }
    /// Seconds from now until the opening flag falls.
    float OpeningSeconds() {
        // The flag is read before each frame runs, so a window that isn't opening gives 0, and a
        // flag that falls after 21 frames gives 21 × FrameSeconds. The limit of 600 frames stops a
        // stuck opening from hanging the test, and the infinity returned then fails any
        // EXPECT_NEAR.
        for (int frames = 0; frames < 600; ++frames) {
            if (!window->isPlayingOpen()) return static_cast<float>(frames) * FrameSeconds;
            RunFrames(1);
        }
        return Math::Infinity;
    }
    // Tests index the result in the order in which the rows were added.
    std::vector<Ref<ModalWindowItem>> Rows() const { return window->FindAllInChildren<ModalWindowItem>(); }
    float BackgroundAlpha() const { return Named<Image>("Background", &*window).color().a; }

    Ref<ModalWindow> window;
};

// Covers each opening type with its expected length. Fade also runs without rows, which shows that
// its length depends on them: 0.5 s for none and 0.9 s for three.
TEST_F(ModalWindowTest, EachOpeningTakesItsTime) {
    struct Case {
        ModalWindow::OpenType type;
        int rows;
        float seconds;
    };
    for (const auto [type, rows, seconds] : {
             Case{ModalWindow::OpenType::Fade, 3, 0.9f},
             Case{ModalWindow::OpenType::Fade, 0, 0.5f},
             Case{ModalWindow::OpenType::Pop, 1, 0.35f},
             Case{ModalWindow::OpenType::QuickPop, 1, 0.25f},
             Case{ModalWindow::OpenType::NoAnimation, 1, 0},
         }) {
        SCOPED_TRACE(static_cast<int>(type));
        // Clears the rows of the case before, which would otherwise lengthen a Fade. On the first
        // pass it closes a window that was never opened.
        window->Close();
        for (int i = 0; i < rows; ++i) AddRow("Row");
        window->SetOpenType(type);
        window->Open();
        EXPECT_TRUE(IsShown(*window));
        // Time is measured in whole frames, so the result may miss the exact length by a frame or
        // so.
        EXPECT_NEAR(OpeningSeconds(), seconds, 1.5f * FrameSeconds);
        RunFor(0.2f);
        EXPECT_NEAR(window->transform().localScale().x, 1, 0.001f);
        for (const auto& row : Rows()) EXPECT_NEAR(row->transform().localScale().x, 1, 0.001f);
    }
    window->Close();
    // The value 4 is none of the types used above. SetOpenType accepts it, and it is Open that
    // throws, which must happen before the window is shown.
    window->SetOpenType(static_cast<ModalWindow::OpenType>(4));
    EXPECT_THROW(window->Open(), std::logic_error);
    EXPECT_FALSE(IsShown(*window));
}

TEST_F(ModalWindowTest, ThePopsFollowTheTitleOneRowAtATime) {
    AddRow("First");
    AddRow("Second");
    window->Open();
    // The rows have a Title of their own, so the search is narrowed to the plate to get the
    // window's.
    const Transform& title = Named("Title", Named("Plate", &*window).Find<Transform>().get()).transform();
    RunFor(0.15f);
    EXPECT_NEAR(title.localScale().x, 0, 0.01f);
    RunFor(0.35f);
    EXPECT_NEAR(title.localScale().x, 1, 0.01f);
    // At 0.5 s the title has finished, the first row is past half its size and the second trails
    // it, which shows the stagger.
    EXPECT_GT(Rows()[0]->transform().localScale().x, 0.5f);
    EXPECT_LT(Rows()[1]->transform().localScale().x, Rows()[0]->transform().localScale().x);
}

// At 0.55 s the second row is still popping when the press takes over its scale and sets it to
// 1.1. The opening must still end on time, at 0.55 + 0.25 = 0.8 s. If its end hung on the
// interrupted pop, the flag would stay up and OpeningSeconds would return infinity.
TEST_F(ModalWindowTest, PressingARowWhileItPopsEndsTheOpeningAllTheSame) {
    AddRow("First");
    AddRow("Second");
    window->Open();
    RunFor(0.55f);
    finger.Press(Rows()[1]->gameObject());
    EXPECT_NEAR(Rows()[1]->transform().localScale().x, 1.1f, 0.001f);
    finger.Release();
    EXPECT_NEAR(OpeningSeconds(), 0.25f, 2 * FrameSeconds);
    RunFor(0.3f);
    EXPECT_NEAR(Rows()[1]->transform().localScale().x, 1, 0.001f);
}

TEST_F(ModalWindowTest, AReopeningFadesBackToTheBackgroundsOwnAlpha) {
    // Read before the first opening, while the alpha is still the template's. The assertion below
    // matters because with an alpha of 1 a fade to full opacity would look the same as a fade to
    // the right value.
    const float own = BackgroundAlpha();
    ASSERT_LT(own, 1);
    window->Open();
    RunFor(0.1f);
    // Closing at 0.1 s leaves the fade unfinished. The next opening must not take that partial
    // alpha for its target.
    window->Close();
    window->Open();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), own);
}

TEST_F(ModalWindowTest, AClickCallsTheRowsCallbackAndTheCoverStopsOnlyThePress) {
    std::vector<std::string> clicked;
    const auto row = AddRow("First", 1, [&] { clicked.emplace_back("first"); });
    window->SetOpenType(ModalWindow::OpenType::NoAnimation);
    window->Open();
    RunFrames(2);
    row->SetForegroundText("Locked");
    // The cover keeps the row from changing scale under the finger, but the click still reaches
    // the callback on release.
    finger.Press(row->gameObject());
    EXPECT_FLOAT_EQ(row->transform().localScale().x, 1);
    finger.Release();
    EXPECT_THAT(clicked, ElementsAre("first"));

    // The pool hands the row out again with its first colours and without its cover.
    row->SetBackgroundColor(Colors::Red).SetHeaderColor(Colors::Blue);
    window->Close();
    const auto again = AddRow("Again");
    // The checks below mean something only on the same object, since a fresh row would pass them
    // without any reset.
    ASSERT_EQ(again, row);
    EXPECT_EQ(Named<Image>("Background", &*row).color(), Colors::White);
    EXPECT_NE(Named<Image>("TitleBand", &*row).color(), Colors::Blue);
    EXPECT_FALSE(Named("Foreground", &*row).isActiveSelf());
}

TEST_F(ModalWindowTest, APartShowsOnlyWithSomethingInIt) {
    const auto row = AddRow("Title");
    // Reads the part's own flag, whatever the state of its parents.
    const auto shown = [&](std::string_view name) { return Named(name, &*row).isActiveSelf(); };
    // Counts a star as filled only if both its frame and its inside are active. The inside's own
    // flag says nothing about a frame that is switched off, so both are needed.
    const auto insides = [&] {
        int count = 0;
        for (const char* star : {"Star1", "Star2", "Star3"}) {
            const SceneObject& frame = Named(star, &*row);
            count += frame.isActiveSelf() && Named("Inside", &*frame.Find<Image>()).isActiveSelf();
        }
        return count;
    };
    struct Case {
        int stars;
        bool isRowShown;
        int frames;
        int insides;
    };
    // A negative count hides the whole strip and 0 shows it without frames. From 1 up all three
    // frames show and the count is capped at 3, so 2 fills two of them and 5 fills three.
    for (const auto [stars, isRowShown, frames, filled] :
         {Case{-1, false, 3, 3}, Case{0, true, 0, 0}, Case{2, true, 3, 2}, Case{5, true, 3, 3}}) {
        SCOPED_TRACE(stars);
        row->SetStars(stars);
        EXPECT_EQ(shown("Stars"), isRowShown);
        // The flags inside a hidden strip are of no interest, so the 3s in the first case are
        // never compared.
        if (!isRowShown) continue;
        EXPECT_EQ(shown("Star1") + shown("Star2") + shown("Star3"), frames);
        EXPECT_EQ(insides(), filled);
    }

    // Empty text hides the title and the description, and a null sprite hides the icon. For the
    // caption, it is nullopt that hides it.
    row->SetTitle("").SetDescription("").SetIcon(nullptr).SetCaption(std::nullopt);
    EXPECT_FALSE(shown("TitleBand"));
    EXPECT_FALSE(shown("DescriptionHolder"));
    EXPECT_FALSE(shown("IconHolder"));
    EXPECT_FALSE(shown("Caption"));
    // An empty caption still shows, unlike an empty title: only nullopt means that there is no
    // caption.
    row->SetTitle("Back").SetCaption("").SetIcon(Icon("Coin")).SetSubIcon(Icon("Bolt"));
    EXPECT_TRUE(shown("TitleBand"));
    EXPECT_TRUE(shown("Caption"));
    EXPECT_TRUE(shown("IconHolder"));
    EXPECT_TRUE(shown("SubIcon"));
    row->SetBackgroundWidth(600);
    EXPECT_FLOAT_EQ(Named<RectTransform>("Background", &*row).size().x, 600);
}

// The four rows differ on purpose: three, two, one and no stars, captions on the first two only, a
// sub-icon on the third and a cover on the last. The checks in the loop depend on this order, so a
// change to a row here needs a matching change there.
TEST_F(ModalWindowTest, LooksRightInEachOpening) {
    window->SetTitle("Rewards");
    AddRow("Daily gift", 3)->SetCaptionColor(Color::FromBytes(90, 200, 250));
    window->PrepareItem(nullptr, "Coins", Icon("Coin"), "120", 2, "Enough for a new hat.");
    window->PrepareItem(nullptr, "Power", Icon("Bolt"), std::nullopt, 1, "Runs twice as fast for a minute.")
        ->SetSubIcon(Icon("Star"));
    window->PrepareItem(nullptr, "Mystery", Icon("Lock"), std::nullopt, -1, "Opens at level 10.")
        ->SetForegroundText("Level 10");
    const auto worldRect = [](const Component& within, std::string_view name) {
        return Utils::GetWorldRect(RectTransform::Of(Named(name, &within)));
    };
    const auto pixel = [](const Bitmap& picture, const Vector2& at) {
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    auto& title = Named<Label>("Title", &Named<Transform>("Plate", &*window));
    const Color32 paper = Color::FromBytes(0xFF, 0xF9, 0xEC);
    // The covers' #3A2647 at an alpha of 0xB0 over a white row, and the background's #1E1230 at 0xA0 over the
    // canvas's #6C5A8E.
    const Color32 covered = Color::FromBytes(0x77, 0x69, 0x80);
    // Red, for example, is 30 × 160/255 + 108 × 95/255, about 59, which is 0x3B.
    const Color32 dimmed = Color::FromBytes(0x3B, 0x2D, 0x53);

    // The rows are prepared once and the window isn't closed between passes, so each Open replays
    // the opening on a window that is already up.
    for (const auto type : {ModalWindow::OpenType::Fade, ModalWindow::OpenType::Pop, ModalWindow::OpenType::QuickPop,
                            ModalWindow::OpenType::NoAnimation}) {
        SCOPED_TRACE(static_cast<int>(type));
        window->SetOpenType(type);
        window->Open();
        // Half way, and at the end.
        RunFor(0.2f);
        const Bitmap opening = Shoot();
        const float scale = window->transform().localScale().x;
        const float titleScale = title.transform().localScale().x;
        const auto rows = Rows();
        // Must stop the test on a mismatch, because the index below also reads the four entries of
        // the stars array.
        ASSERT_EQ(rows.size(), 4u);
        switch (type) {
            case ModalWindow::OpenType::Fade:
                // The window stands; its title is popping, and the rows are still to come, leaving bare paper.
                EXPECT_EQ(scale, 1);
                EXPECT_GT(titleScale, 0.05f);
                EXPECT_LT(titleScale, 0.95f);
                for (const auto& row : rows) {
                    EXPECT_EQ(row->transform().localScale().x, 0);
                    EXPECT_THAT(pixel(opening, Utils::GetWorldRect(RectTransform::Of(row->gameObject())).center()),
                                Testing::LooksLike(paper));
                }
                break;
            case ModalWindow::OpenType::Pop:
            // The difference is taken without its sign, so a pop that has overshot full size
            // counts as unfinished too. At 0.2 s both types are short of their 0.35 s and 0.25 s.
            case ModalWindow::OpenType::QuickPop: EXPECT_GT(std::abs(scale - 1), 0.01f) << "still growing"; break;
            case ModalWindow::OpenType::NoAnimation:
                EXPECT_EQ(scale, 1);
                for (const auto& row : rows) EXPECT_EQ(row->transform().localScale().x, 1);
                break;
        }

        // Brings the total to 1.2 s, so that even the staggered Fade has finished.
        RunFor(1);
        const Bitmap open = Shoot();
        EXPECT_EQ(window->transform().localScale().x, 1);
        EXPECT_TRUE(FitsItsBox(title));
        EXPECT_EQ(title.text(), "Rewards");
        EXPECT_THAT(pixel(open, {270, 40}), Testing::LooksLike(dimmed));
        const Rect paperRect = worldRect(*window, "Paper");
        const Rect plate = worldRect(*window, "Plate");
        const int stars[] = {3, 2, 1, -1};
        // Holds the lower edge of whatever stands above the next row: first the title's plate,
        // then each row in turn. With y pointing up, a row whose top is below that edge can't
        // overlap its neighbour.
        float above = plate.position.y;
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            ModalWindowItem& row = *rows[i];
            // In a column under the title, each clear of the next, all on the paper.
            const Rect box = Utils::GetWorldRect(RectTransform::Of(row.gameObject()));
            EXPECT_EQ(row.transform().localScale().x, 1);
            EXPECT_LT(box.max().y, above);
            EXPECT_GT(box.position.y, paperRect.position.y);
            EXPECT_GT(box.position.x, paperRect.position.x);
            EXPECT_LT(box.max().x, paperRect.max().x);
            above = box.position.y;

            EXPECT_TRUE(FitsItsBox(Named<Label>("Title", &row)));
            EXPECT_TRUE(FitsItsBox(Named<Label>("Description", &row)));
            // The fit is checked only for a caption that shows, since a hidden one is still found
            // by name.
            EXPECT_TRUE(!IsShown(Named("Caption", &row)) || FitsItsBox(Named<RichLabel>("Caption", &row)));
            EXPECT_EQ(IsShown(Named("Caption", &row)), i < 2);
            EXPECT_EQ(IsShown(Named("Stars", &row)), stars[i] >= 0);
            for (int star = 0; star < 3; ++star) {
                const auto& inside = Named("Inside", &Named<Transform>(fmt::format("Star{}", star + 1), &row));
                // For the row with -1 stars the comparison is false for all three, which matches
                // its hidden strip.
                EXPECT_EQ(IsShown(inside), star < stars[i]) << star;
            }
            // Only the last is covered, and its cover's text fits too.
            const bool isCovered = i == 3;
            EXPECT_EQ(IsShown(Named("Foreground", &row)), isCovered);
            EXPECT_TRUE(!isCovered || FitsItsBox(Named<Label>("Text", &Named<Transform>("Foreground", &row))));
            // A spot near the right edge and above the middle, meant to miss the texts and icons,
            // so that it shows the bare row or the cover over it.
            const Vector2 plain{box.max().x - 30, box.center().y + 45};
            EXPECT_THAT(pixel(open, plain), Testing::LooksLike(isCovered ? covered : Colors::White));
        }
        // After the loop, above is the last row's lower edge, so this point is halfway between it
        // and the bottom of the paper.
        EXPECT_THAT(pixel(open, {paperRect.center().x, (above + paperRect.position.y) / 2}), Testing::LooksLike(paper));
    }
}

// Disabling shows the cover and turns off the press animation component, but leaves the clicks
// alone. It is the raycast target that decides whether a tap arrives, so after
// SetRaycastTarget(false) the count stays at 1 although the button is enabled again.
TEST_F(UiTest, ADisabledButtonWithCoverStillClicksButDoesNotSink) {
    const auto button = Make<ButtonWithCover>("Prototype/ButtonWithCover");
    std::vector<int> clicks;
    button->onClick().Add([&](ButtonWithCover&) { clicks.push_back(1); });
    button->SetText("Play").SetIcon(Icon("Star")).SetButtonColor(Colors::Green).SetDisabled(true);
    RunFrames(1);
    EXPECT_TRUE(IsShown(Named("DisabledCover", &*button)));
    EXPECT_FALSE(button->Find<ButtonPressAnimation>()->enabled());
    finger.Tap(button->gameObject());
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_THAT(button->GetButtonColors(), ElementsAre(Colors::Green, Colors::Green));

    button->SetDisabled(false).SetIconCoverVisible(true).SetShineActive(false).SetRaycastTarget(false);
    EXPECT_TRUE(button->Find<ButtonPressAnimation>()->enabled());
    EXPECT_TRUE(Named("Cover", &*button).isActiveSelf());
    EXPECT_FALSE(Named("Shine", &*button).isActiveSelf());
    finger.Tap(button->gameObject());
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(UiTest, AnOverlayCursorKeptToTheEditorNeverShows) {
    // With _editorOnly false this cursor may appear. It is hidden at 0.3 s and shown by 0.6 s, on
    // either side of its _timeForAppear of 0.5.
    const auto cursor = Spawn<OverlayCursor>(R"({"name": "Cursor", "components": {"Canvas": {"sortingOrder": 5},
        "OverlayCursor": {"_canvas": ".", "_cursor": "Image", "_normalSprite": "Prototype/Sprites/Hand",
        "_clickSprite": "Prototype/Sprites/HandTap", "_editorOnly": false, "_timeForAppear": 0.5}},
        "children": [{"name": "Image", "components": {"RectTransform": {"size": 120}, "Image": {}}}]})");
    const auto& image = Named<Image>("Image", &*cursor);
    RunFor(0.3f);
    EXPECT_FALSE(image.gameObject().isActiveSelf());
    finger.Press({100, 200});
    RunFor(0.3f);
    ASSERT_TRUE(image.gameObject().isActiveSelf());
    EXPECT_EQ(image.sprite(), Icon("HandTap"));
    EXPECT_THAT(image.transform().position(), Testing::Near({100, 200, 0}));
    finger.Release();
    // The sprite changes back on release, without waiting for a timed step.
    EXPECT_EQ(image.sprite(), Icon("Hand"));
    Testing::PressKey(Key::F);
    EXPECT_FALSE(image.gameObject().isActiveSelf());

    // This one leaves _editorOnly out of its data, and the cursor's object is already hidden right
    // after spawning.
    const auto kept = Spawn<OverlayCursor>(R"({"components": {"OverlayCursor": {"_cursor": "Image"}},
        "children": [{"name": "Image", "components": {"Image": {}}}]})");
    EXPECT_FALSE(IsShown(*kept));
}

} // namespace
} // namespace Quillmoor::Prototype
