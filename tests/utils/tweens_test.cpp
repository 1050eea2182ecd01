/*
 * Checks the tween helpers by stepping frames of a sixtieth of a second and comparing values at
 * chosen moments, so 15 frames are a quarter of a one-second tween. Each test starts its tweens
 * first, then runs frames, and some kill a tween halfway to see that its values stay put. The
 * jumps are measured against positions worked out by hand from their eases. The later tests cover
 * lines and materials, including whether a change to one object leaks into another.
 */
#include "utils/tweens.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"
#include "utils/alpha.h"
#include "utils/lines.h"
#include "utils/materials.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

using TweenHelpersTest = EngineTest;

TEST_F(TweenHelpersTest, ASlotKillsOnlyAPlayingTween) {
    int completions = 0;
    for (const bool isPaused : {false, true}) {
        Tween::Sequence slot;
        const Tween::Handle old = KillAndNew(slot).AppendInterval(0.1f).OnComplete([&] { ++completions; });
        if (isPaused) old.Pause();
        // Replacing the slot's tween kills the old one only if it is playing; a paused one stays
        // active and is merely let go by the slot.
        EXPECT_NE(KillAndNew(slot), old);
        EXPECT_EQ(old.isActive(), isPaused);
        EXPECT_TRUE(slot);
        Kill(slot);
        EXPECT_EQ(slot, Tween::Handle());
    }
    RunFor(0.2f);
    // Neither way of losing the slot runs the callback: the killed tween never completes, and the
    // paused one never gets to its end.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenHelpersTest, AJumpPeaksHalfwayAboveItsHigherEnd) {
    struct Case {
        Vector3 from, to, quarter, apex;
    };
    // The apex lies midway along the ground, 1 above the higher end: max(0, 1) + 1 = 2 in the
    // first case. At a quarter of the time the rise is half done, and OutQuad(0.5) = 0.75 gives y
    // = 2 * 0.75 = 1.5. In the second case it is 3 + 0.75 = 3.75.
    for (const auto& [from, to, quarter, apex] : {Case{{0, 0, 0}, {2, 1, 4}, {0.5f, 1.5f, 1}, {1, 2, 2}},
                                                  Case{{0, 3, 0}, {0, 1, 0}, {0, 3.75f, 0}, {0, 4, 0}}}) {
        Engine::Transform& item = SceneObject::Create("Item")->transform();
        item.SetPosition(from);
        const Tween::Sequence jump = DOMoveWithJumpByHighestPoint(item, to, 1, 1, Ease::OutQuad, Ease::InQuad);
        RunFrames(15);
        EXPECT_THAT(item.position(), Near(quarter));
        RunFrames(15);
        EXPECT_THAT(item.position(), Near(apex));
        RunFrames(15);
        // Halfway through the fall, InQuad(0.5) = 0.25 of the drop is behind it.
        EXPECT_NEAR(item.position().y, apex.y + (to.y - apex.y) / 4, 1e-3f);
        // One frame more than a quarter needs, so that rounding in the frame times cannot leave
        // the jump unfinished.
        RunFrames(16);
        EXPECT_THAT(item.position(), Near(to));
        EXPECT_FALSE(jump.isActive());
    }
}

TEST_F(TweenHelpersTest, AJumpThatWaitsRisesFromWhereItsItemIsWhenItBegins) {
    Engine::Transform& item = SceneObject::Create("Item")->transform();
    const Vector3 to(2, 0, 0);
    // The apex is above the middle of the way as it was when the jump was made, at (1, 1, 0).
    const Tween::Sequence jump = DOMoveWithJumpByHighestPoint(item, to, 1, 1, Ease::OutQuad, Ease::InQuad);
    Tween::Sequence::Create().AppendInterval(0.5f).Append(jump);
    // Moved after the jump was made but before it begins. A start remembered too early would give
    // z = 0 at the quarter mark below instead of -1.
    item.SetPosition({0, 0, -2});
    RunFrames(30);
    EXPECT_THAT(item.position(), Near({0, 0, -2}));
    // A quarter of the way: halfway up, where the rise has eased out to three quarters of its height.
    RunFrames(15);
    EXPECT_THAT(item.position(), Near({0.5f, 0.75f, -1}));
    RunFrames(46);
    EXPECT_THAT(item.position(), Near(to));
}

TEST_F(TweenHelpersTest, MovesEachAxisWithItsOwnEaseAndTurns) {
    Engine::Transform& item = SceneObject::Create("Item")->transform();
    // Halfway, the three eases give 0.5, 0.25 and 0.75. The linear ease on the whole keeps a
    // second curve from bending them.
    DOMove(item, Vector3(1), 1, Ease::Linear, Ease::InQuad, Ease::OutQuad).SetEase(Ease::Linear);
    DOForward(item, Axis::Right, 1).SetEase(Ease::Linear);
    RunFrames(30);
    // Killing by target stops both the move and the turn, so the next 30 frames must change
    // nothing.
    Tween::Kill(item);
    RunFrames(30);
    EXPECT_THAT(item.position(), Near({0.5f, 0.25f, 0.75f}));
    EXPECT_THAT(item.forward(), Near(glm::normalize(Vector3(1, 0, 1))));
}

TEST_F(TweenHelpersTest, ScalesAndFadesLines) {
    const auto line = Make<LineRenderer>();
    line->positions = {{1, 0, 0}, {3, 0, 0}};
    const auto points = std::make_shared<std::vector<Vector3>>(line->positions);
    SetAlphas(*line, 0.8f);
    DOScale(*line, {1, 0, 0}, 3, 0.5f);
    DOScale(points, {}, -1, 0.5f);
    DOFade(*line, 0.2f, 0.5f).SetEase(Ease::OutBack);
    // The list shrinks while its tween runs, and the tween has to cope with the missing point.
    points->pop_back();
    for (int frame = 0; frame < 35; ++frame) {
        RunFrames(1);
        // OutBack overshoots its target, so without clamping the alpha would dip below 0.2. The
        // check holds it within 0.2 to 0.8.
        EXPECT_NEAR(line->gradient.alphaKeys.back().alpha, 0.5f, 0.3001f);
    }
    EXPECT_NEAR(line->gradient.alphaKeys.front().alpha, 0.2f, 1e-4f);
    // Scaling is about the pivot: x = 1 stays, and x = 3 goes to 1 + 2 * 3 = 7.
    EXPECT_THAT(line->positions, ElementsAre(Near({1, 0, 0}), Near({7, 0, 0})));
    EXPECT_THAT(*points, ElementsAre(Near({-1, 0, 0})));
}

TEST_F(TweenHelpersTest, TweensMaterialsAndFlashesOneSpriteAlone) {
    Material& material = *Content::Create<Material>();
    DOBaseColor(material, Colors::Blue, 0.1f);
    DOEmmison(material, Colors::Green, 0.1f);
    const auto sprite = Make<SpriteRenderer>();
    const auto other = Make<SpriteRenderer>();
    DOFlash(*sprite, Colors::Red, 2, 1).SetEase(Ease::Linear);
    RunFrames(30);
    Tween::Kill(sprite);
    RunFrames(5);

    SetAlpha(material, 0.5f);
    EXPECT_EQ(GetBaseColor(material), Colors::Blue.WithAlpha(0.5f));
    EXPECT_EQ(GetEmmisionColor(material), Colors::Green);
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    // Killed at half its time, the flash has its ratio halfway from 0 to 2 and its red halfway
    // from 0 to 1.
    EXPECT_NEAR(GetAddRatio(*sprite->sharedMaterial()), 1, 1e-3f);
    EXPECT_NEAR(GetAddColor(*sprite->sharedMaterial()).r, 0.5f, 1e-3f);
    // The other sprite is untouched, so the flash must not write to a material both of them use.
    EXPECT_EQ(GetAddRatio(*other->sharedMaterial()), 0);
    ResetAdd(*sprite);
    EXPECT_EQ(GetAddColor(*sprite->sharedMaterial()), Colors::Clear);
    EXPECT_EQ(GetAddRatio(*sprite->sharedMaterial()), 0);
}

} // namespace Utils
