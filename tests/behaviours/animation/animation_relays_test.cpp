/*
 * Checks the components that pass animation events on to code and content, and those that colour,
 * place and play particle systems. Most tests spawn a small JSON scene, call the component or its
 * animator, run some frames and then read the resulting state. Several components gather requests
 * or changes and act on them at a later frame or call, so the number of frames run between two
 * checks is part of what is tested. Expected errors are taken from the log and compared as text.
 */
#include <set>

#include "behaviours/animation/animation_event_receiver.h"
#include "behaviours/animation/animation_replacer.h"
#include "behaviours/animation/animator_state_change_dispatcher.h"
#include "behaviours/animation/bundle_particle_manager.h"
#include "behaviours/animation/particle_system_controller.h"
#include "behaviours/animation/particle_system_play_queue.h"
#include "behaviours/animation/particle_system_rotator.h"
#include "behaviours/register.h"
#include "engine/animation/clip_player.h"
#include "engine/content/type_info.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Near;

// Content names these values as strings, such as "Spark". Smoke is left without a bundle in the
// manager's test, to stand for a type that nobody configured.
enum class Effect { Spark, Smoke, Dust };

/// Holds a manager of effects as a scene would.
class EffectBoard final : public Behaviour {
public:
    // The name given here is the key under which the scene's JSON fills the manager, so the two
    // must stay the same.
    static void Describe(Fields<EffectBoard>& fields) { fields.Add("manager", &EffectBoard::manager); }

    BundleParticleManager<Effect> manager;
};

class AnimationRelaysTest : public Testing::EngineTest {
protected:
    // EffectBoard exists only in this test, so it has to be registered beside the shipped
    // behaviours before a scene can name it.
    void Configure(Runtime& runtime) override {
        RegisterBehaviours(runtime.registry());
        runtime.registry().Add<EffectBoard>("EffectBoard");
    }

    /// A still effect, which plays only when told.
    static std::string System(std::string_view name, std::string_view color, std::string_view children = {}) {
        // Doubled braces are fmt's escape for single ones. The children go unquoted into the
        // array, so the result of one call can be nested in another, as with Spark and Glow.
        return fmt::format(R"({{"name": "{}", "components": {{"ParticleSystem": {{"playsOnEnable": false,
            "startColor": "{}", "rate": 10}}}}, "children": [{}]}})",
                           name, color, children);
    }
};

TEST_F(AnimationRelaysTest, ClipEventsReachContentFirstAndThenCode) {
    // The two receivers set the same lamp to opposite states, so the lamp's state at the time of a
    // callback shows whether the content's own call has already run.
    const auto player = Spawn(R"({"components": {
        "ClipPlayer": {"clip": {"length": 0.5, "tracks": {".": {"x": 0}},
            "events": [{"time": 0.2, "method": "OnEvent"}, {"time": 0.6, "method": "OnEvent", "argument": "bite"}]}},
        "AnimationEventReceiver": {"_callback": [{"target": "Lamp", "method": "SetActive", "argument": false}]},
        "AnimationEventWithStringReceiver": {"_callback": [{"target": "Lamp", "method": "SetActive", "argument": true}]},
        "Animator": {}},
        "children": [{"name": "Lamp", "active": false}]})");
    const auto lamp = player->transform().FindChild("Lamp");
    std::vector<std::string> heard;
    player->Find<AnimationEventReceiver<>>()->onEvent.Add(
        [&] { heard.push_back(fmt::format("plain, lamp {}", lamp->gameObject().isActiveSelf())); });
    const auto texts = player->Find<AnimationEventWithStringReceiver>();
    texts->onEvent.Add([&](std::string text) {
        heard.push_back(fmt::format("{}, lamp {}", text, lamp->gameObject().isActiveSelf()));
    });
    EXPECT_EQ(texts->animator(), player->Find<Animator>());

    // A receiver without an argument hears events with one too.
    RunFor(0.5f);
    // The event at 0.2 s has no argument and reaches the plain receiver alone, without an error
    // from the other. The one at 0.6 s lies past the clip's length of 0.5 s and is still heard
    // within this run, by both receivers.
    EXPECT_THAT(heard, ElementsAre("plain, lamp false", "plain, lamp false", "bite, lamp true"));
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
}

TEST_F(AnimationRelaysTest, AStateChangeIsToldAsItIsSeenAtEachCheck) {
    const auto dispatcher = Spawn<AnimatorStateChangeDispatcher>(R"({"components": {
        "Animator": {"controller": {"states": {"A": {}, "B": {}, "C": {}},
            "layers": [{"name": "Face", "states": {"Calm": {}, "Grin": {}}}]}},
        "AnimatorStateChangeDispatcher": {}}})");
    const auto animator = dispatcher->animator();
    std::vector<std::array<int, 3>> changes;
    dispatcher->onChangeState.Add([&](int layer, int before, int now) { changes.push_back({layer, before, now}); });
    // A state's hash is taken from its path with the layer's name in front, so "A" on the first
    // layer is "Base Layer.A".
    const auto hash = [](std::string_view path) { return AnimatorId::HashOf(path); };

    // The controller starts in A, its first state, which is why the first change is told as A to
    // B.
    animator->Play("B");
    RunFrames(1);
    EXPECT_THAT(changes, ElementsAre(std::array{0, hash("Base Layer.A"), hash("Base Layer.B")}));

    // C is entered and left before the next check, so layer 0 reports B to A with no trace of C.
    // The change on layer 1 is told separately in the same check.
    changes.clear();
    animator->Play("C");
    animator->Play("A");
    animator->Play("Grin", 1);
    RunFrames(1);
    EXPECT_THAT(changes, ElementsAre(std::array{0, hash("Base Layer.B"), hash("Base Layer.A")},
                                     std::array{1, hash("Face.Calm"), hash("Face.Grin")}));

    // The layer is back in A by the time of the check, and a comparison with the last seen state
    // finds no difference.
    changes.clear();
    animator->Play("B");
    animator->Play("A");
    RunFrames(1);
    EXPECT_THAT(changes, IsEmpty());

    // With the late check off and the other not yet on, nothing looks at the animator. The change
    // to C is not lost: the last seen state is still A, so the first check in Update tells A to C.
    dispatcher->checkOnLateUpdate = false;
    animator->Play("C");
    RunFrames(1);
    EXPECT_THAT(changes, IsEmpty());
    dispatcher->checkOnUpdate = true;
    RunFrames(1);
    EXPECT_THAT(changes, ElementsAre(std::array{0, hash("Base Layer.A"), hash("Base Layer.C")}));
}

TEST_F(AnimationRelaysTest, AStateScriptDrawsItsParameterOnEveryEntry) {
    // The upper bound is left out when the range has a width, so 2 to 5 gives 2, 3 or 4. When both
    // bounds are 3, the result is 3 and not an empty range.
    for (const auto& [min, max, expected] : {std::tuple(2, 5, std::set{2, 3, 4}), std::tuple(3, 3, std::set{3})}) {
        const auto animator = Spawn<Animator>(fmt::format(R"({{"components": {{"Animator": {{"controller": {{
            "parameters": ["pick"], "states": {{"Idle": {{}}, "Enter": {{"clip": {{}}, "scripts": [
                {{"type": "RandomState", "_toHashString": "pick", "_min": {}, "_max": {}}}]}}}}}}}}}}}})",
                                                          min, max));
        std::set<int> drawn;
        // With three even choices, 40 entries miss one of them less than once in a million runs,
        // so comparing the whole set is dependable.
        for (int entry = 0; entry < 40; ++entry) {
            // -1 lies outside both ranges, so an entry on which the script did not run would show
            // up in the set.
            animator->SetInteger("pick", -1);
            // From the second pass on, Enter is already the current state. The explicit start time
            // of 0 makes this a fresh entry, on which the script draws again.
            animator->Play("Enter", 0, 0);
            RunFrames(1);
            drawn.insert(animator->GetInteger("pick"));
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(AnimationRelaysTest, AQueuePlaysOneRequestAFrameAndTakesBackItsColours) {
    const auto controller =
        Spawn<ParticleSystemPlayQueueController>(fmt::format(R"({{"components": {{
        "ParticleSystemPlayQueueController": {{"_particleSystemPlayQueue": {{"_particleSystem": "Spark"}}}}}},
        "children": [{}]}})",
                                                             System("Spark", "#f00", System("Glow", "#00f"))));
    const auto spark = controller->queue().main();
    ASSERT_EQ(spark, controller->transform().FindChild("Spark")->Find<ParticleSystem>());
    const auto glow = spark->transform().FindChild("Glow")->Find<ParticleSystem>();

    // All three requests come within one frame, before the queue has had a chance to run, so
    // nothing plays yet.
    controller->Play({1, 0, 0});
    controller->Play({2, 0, 0}, Colors::Green);
    controller->Play({3, 0, 0});
    EXPECT_FALSE(spark->isPlaying());
    // The second request tints Spark and its child Glow green. The third names no colour, and each
    // system must return to its own, red and blue, rather than keep the tint.
    for (const auto& [x, color] :
         {std::pair(1.0f, Colors::Red), std::pair(2.0f, Colors::Green), std::pair(3.0f, Colors::Red)}) {
        RunFrames(1);
        EXPECT_THAT(spark->transform().position(), Near({x, 0, 0}));
        EXPECT_EQ(spark->startColor, color);
        EXPECT_EQ(glow->startColor, color == Colors::Green ? Colors::Green : Colors::Blue);
        EXPECT_TRUE(spark->isEmitting());
        EXPECT_TRUE(glow->isEmitting());
    }

    WriteContent("Effects/Puff.json", System("Puff", "#fff"));
    ParticleSystemPlayQueue copied;
    // A queue without a system must take a request and an update without failing; Init comes only
    // after them.
    copied.Play({});
    copied.Update();
    // Given a loaded effect in place of one in the scene, the queue ends up with a system parented
    // to the given transform.
    copied.Init(controller->transform(), Content::Load<ParticleSystem>("Effects/Puff"));
    ASSERT_TRUE(copied.main());
    EXPECT_EQ(copied.main()->transform().parent(), Ref(controller->transform()));
    copied.Play({0, 4, 0});
    copied.Update();
    EXPECT_THAT(copied.main()->transform().position(), Near({0, 4, 0}));
    copied.Stop();
    EXPECT_FALSE(copied.main()->isEmitting());
}

TEST_F(AnimationRelaysTest, ARotatorTurnsEachSystemSeventyDegreesBelowTheLast) {
    const auto rotator = Spawn<ParticleSystemRotator>(fmt::format(
        R"({{"components": {{"ParticleSystem": {{"playsOnEnable": false}},
            "ParticleSystemRotator": {{"_targets": ["A", "B"]}}}}, "children": [{}, {}]}})",
        System("A", "#fff"), System("B", "#fff")));
    const auto first = rotator->transform().FindChild("A")->Find<ParticleSystem>();
    const auto second = rotator->transform().FindChild("B")->Find<ParticleSystem>();
    // The angles are random, so the bounds are tested 20 times. They are bands 20 wide around 90 -
    // 70 = 20 for the first system and 20 - 70 = -50 for the second: 10 to 30 and -60 to -40.
    for (int i = 0; i < 20; ++i) {
        rotator->Play({0, 2, 0}, 90, 20);
        EXPECT_EQ(first->startRotation.x, first->startRotation.y);
        EXPECT_THAT(first->startRotation.x, testing::AllOf(testing::Ge(10), testing::Le(30)));
        EXPECT_THAT(second->startRotation.x, testing::AllOf(testing::Ge(-60), testing::Le(-40)));
    }
    EXPECT_THAT(rotator->transform().position(), Near({0, 2, 0}));
    EXPECT_TRUE(first->isEmitting());
}

TEST_F(AnimationRelaysTest, AControllerColoursAndPlaysEverySystemItLists) {
    const auto controller = Spawn<ParticleSystemController>(fmt::format(
        R"({{"components": {{"ParticleSystemController": {{"_mainParticleSystem": "Main"}}}}, "children": [{}]}})",
        System("Main", "#fff", System("Trail", "#fff"))));
    // Trail is not listed yet, so it stays white although it is a child of Main. It follows the
    // controller once FindParticleSystemsInChildren has run.
    controller->SetStartColor(Colors::Red);
    const auto main = controller->mainParticleSystem();
    const auto trail = main->transform().FindChild("Trail")->Find<ParticleSystem>();
    EXPECT_EQ(trail->startColor, Colors::White);

    controller->FindParticleSystemsInChildren();
    controller->SetStartColor(Colors::Red);
    controller->SetMaterialColor(Colors::Blue);
    for (const auto& system : {main, trail}) {
        EXPECT_EQ(system->startColor, Colors::Red);
        EXPECT_EQ(system->material()->color, Colors::Blue);
    }
    // Tinting must not reach the shared default material, or other things drawn with it would turn
    // blue too.
    EXPECT_EQ(Material::Default().color, Colors::White);
    controller->Play();
    EXPECT_TRUE(trail->isEmitting());
}

TEST_F(AnimationRelaysTest, AManagerServesOneRequestOfEachTypePerCall) {
    // The second bundle has a type but no particle. It must be reported and passed over, so that
    // the valid Dust bundle behind it still works.
    const auto board = Spawn<EffectBoard>(fmt::format(R"({{"components": {{"EffectBoard": {{"manager": {{"_bundles": [
        {{"_particleType": "Spark", "_particle": "Spark"}}, {{"_particleType": "Dust"}},
        {{"_particleType": "Dust", "_particle": "Dust"}}]}}}}}}, "children": [{}, {}]}})",
                                                      System("Spark", "#fff"), System("Dust", "#fff")));
    BundleParticleManager<Effect>& manager = board->manager;
    const auto spark = board->transform().FindChild("Spark")->Find<ParticleSystem>();
    const auto dust = board->transform().FindChild("Dust")->Find<ParticleSystem>();
    // Before Init no type is known, so even Spark is reported as not configured. The second Init
    // adds no further error: the broken bundle is reported once.
    manager.Play(Effect::Spark, {});
    manager.Init();
    manager.Init();
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("設定されていないParticleTypeです:Spark", "設定が不正です"));

    manager.Play(Effect::Smoke, {});
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("設定されていないParticleTypeです:Smoke"));
    // Requests wait in a queue for their type. The first ProcessQueues serves Spark at x = 1 and
    // Dust together, and the second Spark request waits for the next call.
    manager.Play(Effect::Spark, {1, 0, 0});
    manager.Play(Effect::Spark, {2, 0, 0}, Math::Euler({0, 90, 0}), Vector3(3));
    manager.Play(Effect::Dust, {0, 5, 0}, Math::Euler({0, 0, 45}));
    manager.ProcessQueues();
    EXPECT_THAT(spark->transform().position(), Near({1, 0, 0}));
    EXPECT_THAT(dust->transform().position(), Near({0, 5, 0}));
    EXPECT_NEAR(dust->transform().eulerAngles().z, 45, 0.01f);
    EXPECT_TRUE(spark->isEmitting());
    EXPECT_TRUE(dust->isEmitting());
    manager.ProcessQueues();
    EXPECT_THAT(spark->transform().position(), Near({2, 0, 0}));
    EXPECT_THAT(spark->transform().localScale(), Near(Vector3(3)));
    // Dust had nothing left to serve in the second call, so it keeps the pose from the first.
    EXPECT_NEAR(dust->transform().eulerAngles().z, 45, 0.01f);
}

TEST_F(AnimationRelaysTest, AReplacerKeepsItsTablesAndChangesNothing) {
    // The clip would move its object to x = 1 if it were ever played, which makes the unchanged
    // position at the end meaningful.
    WriteContent("Clips/Wave.json", R"({"type": "AnimationClip", "tracks": {".": {"x": 1}}})");
    const auto replacer = Spawn<AnimationReplacer>(R"({"components": {
        "Animator": {"controller": {"states": {"Idle": {}}}},
        "AnimationReplacer": {"_animator": ".", "_layers": [{"Idle": "Clips/Wave"}], "_maps": [{"Idle": "Wave"}]}}})");
    EXPECT_EQ(replacer->controller(), replacer->Find<Animator>()->controller());
    ASSERT_EQ(replacer->layers().size(), 1u);
    EXPECT_EQ(replacer->layers()[0].at("Idle"), Content::Load<AnimationClip>("Clips/Wave"));
    EXPECT_EQ(replacer->maps()[0].at("Idle"), "Wave");
    RunFrames(2);
    EXPECT_EQ(replacer->transform().position(), Vector3());
}

} // namespace
} // namespace Quillmoor
