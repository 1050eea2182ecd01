/*
 * Renders small interfaces into a bitmap and checks single pixels or the number of pixels of a
 * colour. The fixture copies its content files into place, picks a 200 x 200 screen and launches
 * the engine; a test then spawns a scene, shoots a picture and reads it with y counted upwards.
 * Colour counts stand in for shapes that are awkward to check point by point, such as glyphs. Two
 * tests look at cost instead of looks: whether resting canvases are moved, and whether more
 * canvases mean more draw calls.
 */
#include <filesystem>

#include "engine/graphics/graphics.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::LooksLike;

class InterfaceDrawingTest : public Testing::PictureTest {
protected:
    void SetUp() override {
        const std::string folder = Testing::InProject("tests/engine/ui/fixtures");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_directory()) continue;
            // The path relative to the fixture folder becomes the content path, so a file in a
            // subfolder there keeps that subfolder's name in the content. This comes before Launch
            // so that the files exist once the engine is running.
            WriteContent(entry.path().lexically_relative(folder).string(), *Files::Read(entry.path()));
        }
        SetScreenSize({200, 200});
        Launch();
    }

    /// On black, with a unit to the pixel.
    Ref<SceneObject> Show(std::string_view children) {
        return Spawn(fmt::format(
            R"({{"components": {{"Canvas": {{"referenceSize": 0}}, "Image": {{"color": "#000"}}}}, "children": [{}]}})",
            children));
    }

    // Counts pixels that equal the colour, so pixels blended along an edge are left out and the
    // tests allow for them.
    static int Count(const Bitmap& picture, Color32 color) {
        return static_cast<int>(std::ranges::count(picture.pixels(), color));
    }
};

TEST_F(InterfaceDrawingTest, AFillCoversItsShareFromTheRightSide) {
    struct Case {
        const char* fill;
        float amount;
        Vector2Int inside;
        Vector2Int outside;
    };
    // The square covers 50 to 150 both ways. A quarter filled towards the right ends at x = 75,
    // between the two points at 74 and 76. The clockwise fills start at the top: an eighth ends on
    // the diagonal, three quarters end at the left, just after (60, 95) and before (60, 105).
    for (const auto& [fill, amount, inside, outside] : {
             Case{"Right", 0.25f, {74, 100}, {76, 100}},
             Case{"Left", 0.25f, {126, 100}, {124, 100}},
             Case{"Up", 0.6f, {100, 109}, {100, 111}},
             Case{"Down", 0.6f, {100, 91}, {100, 89}},
             Case{"Clockwise", 0.125f, {105, 140}, {140, 105}},
             Case{"Clockwise", 0.75f, {60, 95}, {60, 105}},
         }) {
        SCOPED_TRACE(fill);
        const auto shown = Show(fmt::format(
            R"({{"components": {{"RectTransform": {{"size": 100}}, "Image": {{"fill": "{}", "fillAmount": {}}}}}}})",
            fill, amount));
        const Bitmap picture = Shoot();
        EXPECT_THAT(picture.At(inside.x, inside.y), LooksLike(Colors::White));
        EXPECT_THAT(picture.At(outside.x, outside.y), LooksLike(Colors::Black));
        // The expected area is the share of 10,000 pixels, 1250 for an eighth. The slack of 30 is
        // for the pixels that a slanted edge cuts.
        EXPECT_NEAR(Count(picture, Colors::White), amount * 100 * 100, 30);
        // Without this the square would stay in the picture of the next case.
        Destroy(shown);
    }
}

TEST_F(InterfaceDrawingTest, MasksNestAndCutOnlyWhatIsBelowThem) {
    // The disc is centred on (100, 100) with a radius of 50. The inner mask has no image and
    // covers x from 100 to 200, so the red may show just where the two overlap, the right half of
    // the disc. The green square is a sibling of the masks and must stay uncut.
    Show(R"(
        {"components": {"RectTransform": {"size": 100}, "Image": {"radius": 50, "color": "#00F"}, "Mask": {}}, "children": [
            {"components": {"RectTransform": {"position": [50, 0], "size": [100, 200]}, "Mask": {}}, "children": [
                {"components": {"RectTransform": {"size": 400}, "Image": {"color": "#F00"}}}]}]},
        {"components": {"RectTransform": {"anchor": "TopLeft", "size": 20}, "Image": {"color": "#0F0"}}})");
    const Bitmap picture = Shoot();
    EXPECT_THAT(picture.At(120, 100), LooksLike(Colors::Red));
    EXPECT_THAT(picture.At(80, 100), LooksLike(Colors::Blue));
    EXPECT_THAT(picture.At(145, 145), LooksLike(Colors::Black)) << "in the disc's rectangle, but not in the disc";
    EXPECT_THAT(picture.At(10, 190), LooksLike(Colors::Green));
}

TEST_F(InterfaceDrawingTest, GroupsFadeTogetherAndHigherCanvasesCover) {
    // Spawned first, so it is the sorting order and not the order of creation that puts it on top.
    Spawn(R"({"components": {"Canvas": {"referenceSize": 0, "sortingOrder": 1}}, "children": [
        {"components": {"RectTransform": {"size": 20}, "Image": {"color": "#F00"}}}]})");
    Show(R"({"components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}}]})");
    const Bitmap picture = Shoot();
    EXPECT_THAT(picture.At(100, 100), LooksLike(Colors::Red));
    // The two groups multiply: 0.5 * 0.5 leaves a quarter of white over black.
    EXPECT_THAT(picture.At(50, 50), LooksLike(Color(0.25f, 0.25f, 0.25f)));
}

TEST_F(InterfaceDrawingTest, NineSlicingKeepsTheBordersWidth) {
    Show(R"({"components": {"Image": {"sprite": "Sprites/Frame"}}})");
    const Bitmap picture = Shoot();
    // The border has to end between 8 and 12 pixels from the screen's edge, however far the middle
    // is stretched. The last point is a corner that the frame leaves open, where the backdrop
    // shows.
    EXPECT_THAT(picture.At(8, 100), LooksLike(*Color::Parse("#7A3B2E")));
    EXPECT_THAT(picture.At(12, 100), LooksLike(*Color::Parse("#FFF3DC")));
    EXPECT_THAT(picture.At(4, 4), LooksLike(Colors::Black));
}

TEST_F(InterfaceDrawingTest, RichTextShowsColoursOutlinesAndSprites) {
    const auto label = Show(R"({"components": {"RichLabel": {"size": 60, "outline": 0.1, "outlineColor": "#00F",
        "text": "I<color=#FF0000>I</color><sprite name=\"Coin\">"}}})")
                           ->FindInChildren<Label>();
    const Bitmap picture = Shoot();
    EXPECT_GT(Count(picture, Colors::White), 150);
    // The same letter is drawn once in white and once in red, so the two counts should nearly
    // agree whatever the font's exact shape.
    EXPECT_NEAR(Count(picture, Colors::Red), Count(picture, Colors::White), 50);
    EXPECT_GT(Count(picture, Colors::Blue), 500);
    EXPECT_GT(Count(picture, *Color::Parse("#FFC940")), 800);

    // Glyphs that are new to the atlas reach the device too.
    label->SetText("語<sprite name=\"Nowhere\">");
    EXPECT_GT(Count(Shoot(), Colors::White), 800);
    // A second picture with the same missing sprite must not log again; the check below expects a
    // single error.
    Shoot();
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre(testing::HasSubstr("Sprites/Inline/Nowhere")));
}

TEST_F(InterfaceDrawingTest, TextStillShowsAfterTheAtlasHasOverflowed) {
    const auto label = Show(R"({"components": {"Label": {"size": 100}}})")->FindInChildren<Label>();
    std::string many;
    // Writes 4096 different ideographs as UTF-8, three bytes each. The shifts bind tighter than
    // the bitwise or, so 0x4E00 becomes E4 B8 80.
    for (int code = 0x4E00; code < 0x5E00; ++code) {
        many += {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 63)), char(0x80 | (code & 63))};
    }
    label->SetText(many);
    // Drawing the text is what fills the atlas, so the picture is taken for its effect and not
    // looked at.
    Shoot();
    label->SetText("H");
    // The letter needs a place in an atlas that has just run out of room; if the atlas did not
    // recover, the picture would stay black.
    EXPECT_GT(Count(Shoot(), Colors::White), 1000);
}

TEST_F(InterfaceDrawingTest, ACameraCanvasFillsItsCamerasView) {
    // The camera is moved and turned so that a canvas placed without regard to its pose would miss
    // the view.
    Spawn(
        R"({"name": "Eye", "position": [3, 4, 5], "rotation": [30, 60, 0], "components": {"Camera": {"backgroundColor": "#000"}},
        "children": [{"components": {"Canvas": {"mode": "Camera", "camera": "Eye", "referenceSize": 100}}, "children": [
            {"components": {"RectTransform": {"anchor": "TopRight", "size": 25}, "Image": {}}}]}]})");
    const Bitmap picture = Shoot();
    // A reference size of 100 on 200 pixels doubles the units, so the square of 25 fills the top
    // right from 150 to 200. The points lie 3 pixels on either side of its edge and 3 from the
    // corner.
    EXPECT_THAT(picture.At(153, 153), LooksLike(Colors::White));
    EXPECT_THAT(picture.At(197, 197), LooksLike(Colors::White));
    EXPECT_THAT(picture.At(147, 147), LooksLike(Colors::Black));
}

TEST_F(InterfaceDrawingTest, TheShowcaseIsWholeAtEveryShape) {
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2340), Vector2Int(1280, 720)}) {
        SCOPED_TRACE(size.x);
        SetScreenSize(size);
        Launch("Showcase");
        const Bitmap picture = Shoot();
        for (const auto& rect : FindAllInScenes<RectTransform>()) {
            // World canvases are placed in the scene's units, so their corners cannot be compared
            // with pixels.
            if (rect->FindInParents<Canvas>()->mode == Canvas::Mode::World) continue;
            for (const Vector2& corner : {rect->rect().min(), rect->rect().max()}) {
                const Vector2 point = rect->transform().TransformPoint({corner, 0});
                // The rectangle reaches one pixel beyond the screen on each side, which leaves
                // room for rounding.
                EXPECT_TRUE(Rect({-1, -1}, Vector2(size + 2)).Contains(point)) << rect->name();
            }
        }
        // The smaller ratio keeps the whole 1080 x 1920 area visible. On 1280 x 720 it is 720 /
        // 1920 = 0.375, which puts the probe about 24 pixels above the bottom.
        const float scale = std::min(size.x / 1080.0f, size.y / 1920.0f);
        EXPECT_THAT(picture.At(size.x / 2, Math::ToInt(65 * scale)), LooksLike(*Color::Parse("#FFF3DC")));
    }
}

/// Counts the times that its transform is marked as moved.
class MoveCounter final : public Behaviour {
public:
    int moves = 0;

private:
    void OnCreate() override { WatchTransform(); }
    void OnMoved() override { ++moves; }
};

TEST_F(InterfaceDrawingTest, ACanvasThatNeedNotMoveIsLeftAsItIs) {
    const auto eye =
        Spawn(R"({"name": "Eye", "position": [3, 4, 5], "rotation": [30, 60, 0], "components": {"Camera": {}},
        "children": [{"name": "Screen", "components": {"Canvas": {"mode": "Camera", "camera": "Eye", "referenceSize": 100}},
            "children": [{"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "size": 25}}}]}]})");
    // Uneven angles and an uneven scale are used because a pose worked out anew under such a
    // parent can differ in its last digits, and writing it back would count as a move.
    const auto turned =
        Spawn(R"({"name": "Turned", "position": [1, 2, 3], "rotation": [13, 27, 41], "scale": 0.37, "children": [
        {"name": "Sign", "components": {"Canvas": {"mode": "World", "facesCamera": true}, "RectTransform": {"size": 2}},
            "children": [{"name": "Mark", "components": {"RectTransform": {"size": 1}}}]}]})");
    // Lets the canvases settle first, so that their initial placement is not counted.
    RunFrames(2);
    std::vector<Ref<MoveCounter>> counters;
    for (const auto& [root, path] : {std::pair(eye, "Screen"), std::pair(eye, "Screen/Corner"),
                                     std::pair(turned, "Sign"), std::pair(turned, "Sign/Mark")}) {
        counters.push_back(root->transform().FindChild(path)->gameObject().Add<MoveCounter>());
    }
    RunFrames(5);
    for (const auto& counter : counters) EXPECT_EQ(counter->moves, 0) << counter->gameObject().name();

    // Turning the camera still turns the sign.
    eye->transform().SetEulerAngles({30, 90, 0});
    RunFrames(1);
    // The third counter hangs on the sign, which takes over the camera's direction whatever its
    // turned parent does.
    EXPECT_THAT(counters[2]->transform().forward(), Testing::Near(eye->transform().forward()));
}

TEST_F(InterfaceDrawingTest, WorldCanvasesShareADrawCall) {
    SetScreenSize({540, 960});
    Launch("Showcase");
    Shoot();
    // Kept as a copy, since the next picture brings new figures.
    const DrawStats few = Shared<Graphics>().stats();
    for (int i = 0; i < 30; ++i) {
        Spawn(fmt::format(R"({{"template": "Prefabs/Site", "position": [0, 0.03, {}]}})", i * 0.1f));
    }
    Shoot();
    // Proves that the added sites were really drawn, with more than 20 triangles each on average;
    // otherwise an equal number of draw calls would mean nothing.
    EXPECT_GT(Shared<Graphics>().stats().triangles, few.triangles + 30 * 20);
    EXPECT_EQ(Shared<Graphics>().stats().drawCalls, few.drawCalls);
}

} // namespace
} // namespace Engine
