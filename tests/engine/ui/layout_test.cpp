/*
 * Checks where rectangles end up: by anchors, by layout groups, by fitted sizes, by a canvas that
 * follows the screen and by tweens. Frame spawns a parent of known size with its bottom left at
 * the world's origin and runs one frame, after which At finds a child by its path and Area reads
 * its rectangle in world units. Because the origin is fixed, the expected numbers can be added up
 * directly from sizes, spacing and padding. Changes made through a rectangle or its transform are
 * often read back at once, without a frame between them.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/tweens.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::Near;

class LayoutTest : public Testing::PictureTest {
protected:
    /// In a frame of 400 x 200 whose bottom left is the world's origin.
    void Frame(std::string_view components, std::string_view children) {
        // The components follow the RectTransform inside the same JSON object, so a text that is
        // not empty has to begin with a comma.
        root = Spawn<RectTransform>(fmt::format(
            R"({{"components": {{"RectTransform": {{"size": [400, 200], "pivot": 0}}{}}}, "children": [{}]}})",
            components, children));
        // Layout groups arrange their items as frames run, so the positions are not ready before
        // this.
        RunFrames(1);
    }

    // Looks below the newest root, since Frame replaces it. The path must exist: the result is
    // dereferenced without a check.
    RectTransform& At(std::string_view path) { return *root->transform().FindChild(path)->Find<RectTransform>(); }

    /// Left, bottom, width and height in the world.
    Vector4 Area(std::string_view path) {
        const RectTransform& rect = At(path);
        const Vector2 corner = rect.transform().TransformPoint({rect.rect().min(), 0});
        // Rounded so that whole numbers can be compared exactly. The size is the rectangle's own
        // and ignores scale, so this fits objects whose scale is 1.
        return glm::round(Vector4(corner, rect.size()));
    }

    Ref<RectTransform> root;
};

// B has its pivot at the top left while A and C use the default, so a group that placed pivots
// instead of edges would be found out. Free stands between the others in order and must take up no
// room.
constexpr std::string_view ThreeBoxes = R"(
    {"name": "A", "components": {"RectTransform": {"size": [100, 40]}}},
    {"name": "B", "components": {"RectTransform": {"size": [60, 80], "pivot": [0, 1]}}},
    {"name": "Free", "components": {"RectTransform": {"size": 10, "ignoresLayout": true}}},
    {"name": "C", "components": {"RectTransform": {"size": 20}}})";

TEST_F(LayoutTest, AnchorsPlaceARectangleAndFollowItsParent) {
    struct Case {
        const char* fields;
        Vector4 before;
        Vector4 after;
    };
    // The parent grows from 400 x 200 to 800 x 100. With TopRight the pivot goes to the same
    // corner: 400 - 10 - 20 = 370, later 770. When stretched, the size is added to the parent's,
    // so -20 gives 380 x 180 and then 780 x 80.
    for (const auto& [fields, before, after] : {
             Case{R"("size": 20)", {190, 90, 20, 20}, {390, 40, 20, 20}},
             Case{R"("anchor": "TopRight", "position": -10, "size": 20)", {370, 170, 20, 20}, {770, 70, 20, 20}},
             Case{R"("anchor": "Stretch", "size": -20)", {10, 10, 380, 180}, {10, 10, 780, 80}},
             Case{R"("anchor": "StretchTop", "size": [0, 30])", {0, 170, 400, 30}, {0, 70, 800, 30}},
             Case{R"("anchor": [0.5, 0, 1, 1], "pivot": 0)", {200, 0, 200, 200}, {400, 0, 400, 100}},
         }) {
        SCOPED_TRACE(fields);
        // The plain object between them changes nothing.
        Frame("",
              fmt::format(
                  R"({{"name": "Group", "children": [{{"name": "A", "components": {{"RectTransform": {{{}}}}}}}]}})",
                  fields));
        EXPECT_EQ(Area("Group/A"), before);
        root->SetSize({800, 100});
        EXPECT_EQ(Area("Group/A"), after);
    }
}

TEST_F(LayoutTest, TheTransformAndTheAnchoredPositionAgree) {
    Frame("", R"({"name": "A", "components": {"RectTransform": {"anchor": "TopRight", "position": -10}}},
                 {"name": "Other", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100}}})");
    RectTransform& rect = At("A");
    rect.transform().SetPosition({300, 150, 0});
    // The top right corner of the parent is at (400, 200), so (300, 150) lies 100 to the left of
    // it and 50 below.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(-100, -50));
    // Changes the width alone. The anchored position is what is kept, so the child moves along
    // with the right edge to 500 - 100 = 400.
    root->SetSize(0, 500);
    EXPECT_THAT(rect.transform().position(), Near({400, 150, 0}));

    rect.transform().SetPosition({480, 170, 0});
    const auto copy = Instantiate(Ref(rect), At("Other").transform());
    // The offset from the corner is (-20, -30) by now, and the new parent's top right corner is at
    // (100, 100).
    EXPECT_THAT(copy->transform().position(), Near({80, 70, 0})) << "a copy hangs from the same corner of its parent";

    copy->transform().SetParent(root->transform(), Keep::Local);
    // Keeping the local values means keeping the offset from the corner, here that of the root at
    // (500, 200).
    EXPECT_THAT(copy->transform().position(), Near({480, 170, 0}));
    At("Other").SetAnchoredPosition({10, 0});
    copy->transform().SetParent(At("Other").transform(), Keep::World);
    EXPECT_THAT(copy->transform().position(), Near({480, 170, 0}));
    // The new parent's top right corner has moved to (110, 100), so holding the world position
    // takes an offset of 480 - 110 = 370 and 170 - 100 = 70.
    EXPECT_EQ(copy->anchoredPosition(), Vector2(370, 70));
}

TEST_F(LayoutTest, GroupsArrangeTheirItems) {
    struct Case {
        const char* group;
        Vector4 a;
        Vector4 b;
        Vector4 c;
    };
    // The plain row is 100 + 60 + 20 wide plus two gaps of 10, 200 in all, and starts at 100 to be
    // centred in 400. When filling, 400 less 60 of padding and 40 of gaps leaves 100 for each
    // item. In the grid two cells of 150 fit across, so the third starts a new row.
    for (const auto& [group, a, b, c] : {
             Case{R"(, "RowLayout": {"spacing": 10})", {100, 80, 100, 40}, {210, 60, 60, 80}, {280, 90, 20, 20}},
             Case{R"(, "RowLayout": {"spacing": 20, "padding": 30, "fillWidth": true, "fillHeight": true})",
                  {30, 30, 100, 140},
                  {150, 30, 100, 140},
                  {270, 30, 100, 140}},
             Case{R"(, "ColumnLayout": {"align": "TopRight", "padding": [0, 0, 5, -10]})",
                  {295, 170, 100, 40},
                  {335, 90, 60, 80},
                  {375, 70, 20, 20}},
             Case{R"(, "GridLayout": {"cellSize": [150, 50], "spacing": 10, "align": "TopLeft"})",
                  {0, 150, 150, 50},
                  {160, 150, 150, 50},
                  {0, 90, 150, 50}},
             Case{R"(, "ColumnLayout": {"padding": 5}, "SizeFitter": {})",
                  {5, 105, 100, 40},
                  {25, 25, 60, 80},
                  {45, 5, 20, 20}},
         }) {
        SCOPED_TRACE(group);
        Frame(group, ThreeBoxes);
        EXPECT_EQ(Area("A"), a);
        EXPECT_EQ(Area("B"), b);
        EXPECT_EQ(Area("C"), c);
        EXPECT_EQ(At("Free").anchoredPosition(), Vector2());
    }
}

TEST_F(LayoutTest, AGroupFollowsChangesAndOtherwiseLeavesItsItemsAlone) {
    Frame(R"(, "RowLayout": {"align": "Left"})", ThreeBoxes);
    struct Case {
        std::function<void()> change;
        float left;
    };
    // The changes build on each other, so their order matters. C begins at 160, behind A with 100
    // and B with 60; hiding A leaves 60, widening B gives 70, and showing A again gives 170.
    for (const auto& [change, left] : {
             Case{[&] { At("A").gameObject().SetActive(false); }, 60},
             Case{[&] { At("B").SetSize(0, 70); }, 70},
             Case{[&] { At("A").gameObject().SetActive(true); }, 170},
             Case{[&] { At("A").transform().SetAsLastSibling(); }, 70},
             Case{[&] { Destroy(At("B").gameObject()); }, 0},
             Case{[&] {
                      // Moving an item is no reason to arrange the group again, so C stays where
                      // it was put: its centre at 43 and its left edge 10 less, at 33.
                      At("C").SetAnchoredPosition({43, 0});
                  },
                  33},
         }) {
        change();
        // Both the rebuilding and the removal of a destroyed item are given a frame to happen.
        RunFrames(1);
        EXPECT_EQ(Area("C").x, left);
    }
}

TEST_F(LayoutTest, FittedSizesTravelUpFromALabel) {
    Frame(R"(, "RowLayout": {"align": "Left"})", R"(
        {"name": "Pill", "components": {"RowLayout": {"padding": 10}, "SizeFitter": {}}, "children": [
            {"name": "Text", "components": {"Label": {"text": "0", "size": 40}, "SizeFitter": {}}}]},
        {"name": "Next", "components": {"RectTransform": {"size": 10}}})");
    // Measured from the font, so that the expected width does not depend on the font in use.
    const float digit = At("Pill/Text").size().x;
    ASSERT_GT(digit, 10);
    root->FindInChildren<Label>()->SetText("00 0");
    // The second text follows before anything has been arranged; no size left over from the first
    // may remain.
    root->FindInChildren<Label>()->SetText("000");
    // One call must refit the label, then the pill around it, and then move the neighbour, without
    // waiting for a frame.
    root->Find<LayoutGroup>()->Rebuild();
    EXPECT_NEAR(Area("Next").x, 3 * digit + 20, 0.5f);
    EXPECT_EQ(Area("Pill").w, 46 + 20);
    // The label must not shrink its text to fit a size that was itself derived from that text.
    EXPECT_EQ(root->FindInChildren<Label>()->Arranged().scale(), 1);
}

TEST_F(LayoutTest, ACanvasKeepsItsReferenceAreaWholeAsTheScreenChanges) {
    root = Spawn<RectTransform>(R"({"components": {"Canvas": {}, "RectTransform": {}}, "children": [
        {"name": "A", "components": {"RectTransform": {"anchor": "TopRight", "position": -100}}}]})");
    // The screen of 540 x 960 shows 1080 x 1920 units at half size, so an offset of 100 units is
    // 50 pixels.
    EXPECT_THAT(At("A").transform().position(), Near({490, 910, 0}));
    SetScreenSize({1280, 480});
    RunFrames(1);
    // The height is now the tighter side: 480 / 1920 = 0.25, and 1280 / 0.25 makes the canvas 5120
    // wide.
    EXPECT_EQ(root->size(), Vector2(5120, 1920));
    EXPECT_THAT(At("A").transform().position(), Near({1255, 455, 0}));
    // The point is 10 pixels right of A and 5 below it, which at a scale of 0.25 is 40 and 20
    // units.
    EXPECT_EQ(At("A").ScreenToLocal({1265, 450}), Vector2(40, -20));
}

TEST_F(LayoutTest, TweensChangeOnlyTheirOwnValueAndDieWithTheirTarget) {
    Frame("",
          R"({"name": "A", "components": {"RectTransform": {"position": [5, 0]}, "Image": {}, "CanvasGroup": {}}})");
    const auto image = At("A").Find<Image>();
    const auto group = At("A").Find<CanvasGroup>();
    Tween::Fade(image, 0, 1).SetEase(Ease::Linear);
    Tween::Fade(group, 0.5f, 0.25f);
    const auto move = Tween::AnchoredMoveAxis(At("A"), 1, 100, 1).SetEase(Ease::Linear);
    // Set after the fade has started: the fade may write the alpha alone, so the red has to
    // survive it.
    image->SetColor(Colors::Red);
    RunFor(0.5f);
    EXPECT_THAT(Color32(image->color()), Testing::LooksLike(Colors::Red.WithAlpha(0.5f)));
    EXPECT_EQ(group->alpha, 0.5f);
    // The x offset of 5 is untouched, and half of the way to 100 is added to the middle: (200 + 5,
    // 100 + 50).
    EXPECT_THAT(At("A").transform().position(), Near({205, 150, 0}));
    Destroy(root->gameObject());
    RunFrames(2);
    EXPECT_FALSE(move.isActive());
}

} // namespace
} // namespace Engine
