/*
 * Spawns small scenes from JSON, presses keys through the fixture and checks what the kickers did
 * to lamps, bodies, sounds, particles and rotations. Effects that take time are followed by
 * running the clock to just before and just after each expected moment. Scenes name no key where
 * the default T will do. Children are fetched by index in several tests, so the order of the JSON
 * entries matters.
 */
#include "behaviours/kickers/kickers.h"

#include "behaviours/kickers/kicker_script.h"
#include "behaviours_test.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "support/finger.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using Testing::PressKey;

class KickerTest : public BehavioursTest {
protected:
    // The base set-up comes first. The clip is one second long, which the sound tests rely on when
    // they look for a playing source half a second in.
    void SetUp() override {
        BehavioursTest::SetUp();
        WriteContent("Test/Note.json", R"({"type": "AudioClip", "tones": [{"duration": 1}]})");
    }

    /// A switched-on lamp and a kicker that toggles it on `key`.
    std::string Toggler(std::string_view lamp, char key) const {
        // Doubled braces are fmt's escapes for single ones. The result is two sibling objects, the
        // lamp and then its kicker, so every use takes up two child indexes.
        return fmt::format(R"({{"name": "{0}"}}, {{"components": {{"ActiveChangeKicker":
            {{"_key": "{1}", "_target": "{0}"}}}}}})",
                           lamp, key);
    }
};

TEST_F(KickerTest, AKeyActsInTheLatePhaseAndPushesInEveryPhysicsStepOfItsFrame) {
    const auto scene = Spawn(R"({"children": [{"name": "Lamp"},
        {"components": {"ActiveChangeKicker": {"_target": "Lamp"}}},
        {"name": "Ball", "components": {"Body": {"useGravity": false}, "AddForceKicker": {"_p": [0, 1, 0]}}}]})");
    const SceneObject& lamp = scene->transform().child(0).gameObject();
    const auto ball = scene->transform().child(2).Find<Body>();

    int stepsSeen = 0;
    for (int press = 1; press <= 4; ++press) {
        const double before = Time::fixedTime();
        PressKey(Key::T);
        // Fixed time moves in whole steps, so the difference tells how many physics steps fell
        // into the frame of the press. Each adds 200 to the velocity; a frame without a step adds
        // nothing.
        const int steps = Math::RoundToInt((Time::fixedTime() - before) / Time::fixedDeltaTime);
        stepsSeen += steps;
        EXPECT_EQ(lamp.isActiveSelf(), press % 2 == 0);
        EXPECT_NEAR(ball->velocity().y, 200.0f * static_cast<float>(stepsSeen), 0.01f);
    }
    PressKey(Key::Y);
    EXPECT_TRUE(lamp.isActiveSelf());
    // With no step in any of the four frames, the velocity check above would have compared 0 with
    // 0.
    EXPECT_GT(stepsSeen, 0);
}

TEST_F(KickerTest, AKickerWithoutATargetSaysSoAndAPusherAddsABody) {
    const auto scene = Spawn(R"({"children": [{"name": "Lost", "components": {"ActiveChangeKicker": {}}},
        {"name": "Ball", "position": [3, 0, 0], "components": {"AddForceKicker":
            {"_forceType": "FromPosition", "_p": [0, 0, 0], "_force": 2, "_forceMode": "VelocityChange"}}}]})");
    RunFrames(2);
    PressKey(Key::T);
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre("Lostのtargetが設定されていませんぞ。"));
    // The JSON gives the ball no body, so the kicker must have added one. Pushed from the origin
    // with 2, a ball at x = 3 flies off along +x; only x is checked, so falling would not matter.
    const auto body = scene->transform().child(1).Find<Body>();
    ASSERT_TRUE(body);
    EXPECT_GT(body->velocity().x, 1.9f);
}

TEST_F(KickerTest, ATimelinePressesKeysForRegisteredKickersWhenTheirTimesCome) {
    // The entries are out of time order on purpose of the check: they must fire by time. The one
    // without a key presses T, and the two equal ones at 0.5 both count, leaving LampJ lit.
    const auto scene = Spawn(fmt::format(R"({{"children": [{}, {}, {}, {{"components": {{"LoopSoundKicker":
        {{"_key": "L", "_clip": "Test/Note", "_loop": true}}}}}}, {{"components": {{"KickerScript": {{"_key": "P",
        "_timelines": [{{"time": 2, "key": "Y"}}, {{"time": 1}}, {{"time": 0, "key": "K"}}, {{"time": 1.5, "key": "P"}},
                       {{"time": 0.5, "key": "J"}}, {{"time": 0.5, "key": "J"}}]}}}}}}]}})",
                                         Toggler("LampT", 'T'), Toggler("LampK", 'K'), Toggler("LampJ", 'J')));
    const auto isOn = [&](std::string_view lamp) {
        return scene->transform().FindChild(lamp)->gameObject().isActiveSelf();
    };
    const auto sound = scene->FindInChildren<AudioSource>();
    PressKey(Key::L);
    ASSERT_TRUE(sound->isPlaying());

    PressKey(Key::P);
    EXPECT_FALSE(isOn("LampK"));
    // The waits end at 0.9, 1.1, 1.9 and 2.1, a tenth of a second to either side of the entries at
    // 1 and 2.
    RunFor(0.9f);
    EXPECT_TRUE(isOn("LampT"));
    EXPECT_TRUE(isOn("LampJ"));
    RunFor(0.2f);
    EXPECT_FALSE(isOn("LampT"));
    RunFor(0.8f);
    EXPECT_TRUE(sound->isPlaying());
    RunFor(0.2f);
    // The clip loops and would not end by itself; the Y at 2 is the only entry since the last
    // check.
    EXPECT_FALSE(sound->isPlaying());
    // Its own key in the timeline does not start it again.
    RunFor(1);
    // A restart at 1.5 would have toggled LampK at once and LampT at 2.5, and both would be lit by
    // now.
    EXPECT_FALSE(isOn("LampT"));
    EXPECT_FALSE(isOn("LampK"));
}

TEST_F(KickerTest, OnlyLiveKickersAreRegisteredAndTimelinesNever) {
    const auto scene = Spawn(fmt::format(R"({{"children": [{}, {{"components": {{"KickerScript": {{}}}}}},
        {{"active": false, "components": {{"RotateKicker": {{}}}}}}]}})",
                                         Toggler("Lamp", 'T')));
    RunFrames(1);
    ASSERT_EQ(KeyDownKicker::_kickers().size(), 1u);
    Destroy(KeyDownKicker::_kickers().front());
    RunFrames(1);
    EXPECT_TRUE(KeyDownKicker::_kickers().empty());
    // Index 3 because the lamp and its kicker are 0 and 1 and the script is 2.
    scene->transform().child(3).gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(KeyDownKicker::_kickers().size(), 1u);
}

TEST_F(KickerTest, AParticleKickerPlaysItsCountAtItsInterval) {
    // Each play emits one particle that outlives the test, so the number of particles is the
    // number of plays.
    const auto system = Spawn<ParticleSystem>(R"({"components": {"ParticleSystemKicker": {"_playCount": 3},
        "ParticleSystem": {"playsOnEnable": false, "duration": 0.01, "bursts": [{"count": 1}], "lifetime": 9}}})");
    PressKey(Key::T);
    EXPECT_EQ(system->particles().size(), 1u);
    RunFor(0.08f);
    EXPECT_EQ(system->particles().size(), 1u);
    RunFor(0.05f);
    EXPECT_EQ(system->particles().size(), 2u);
    // Half a second has room for more than one further play, so stopping at 3 shows the count at
    // work.
    RunFor(0.5f);
    EXPECT_EQ(system->particles().size(), 3u);
}

TEST_F(KickerTest, ASystemThatPlaysWhenSwitchedOnIsSwitchedOffAndOnByTurns) {
    const auto scene = Spawn(R"({"components": {"ParticleSystemKicker": {"_particleSystem": "Sparks"}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem": {}}}]})");
    const SceneObject& sparks = scene->transform().child(0).gameObject();
    PressKey(Key::T);
    EXPECT_FALSE(sparks.isActiveSelf());
    PressKey(Key::T);
    EXPECT_TRUE(sparks.isActiveSelf());
}

TEST_F(KickerTest, ARotateKickerTurnsAboutZWithinItsLimits) {
    const auto kicker = Spawn<RotateKicker>(R"({"components": {"RotateKicker": {}}})");
    std::vector<float> turns;
    for (int press = 0; press < 8; ++press) {
        PressKey(Key::T);
        const Vector3 degrees = Math::ToEuler(kicker->transform().localRotation());
        EXPECT_NEAR(degrees.x, 0, 1e-3f);
        EXPECT_NEAR(degrees.y, 0, 1e-3f);
        // Euler angles come back in 0..360; 330 becomes -30, so that the limit holds for both
        // directions.
        const float z = degrees.z > 180 ? degrees.z - 360 : degrees.z;
        EXPECT_LE(std::abs(z), 45.01f);
        turns.push_back(z);
    }
    std::ranges::sort(turns);
    EXPECT_GT(turns.back() - turns.front(), 10);
}

TEST_F(KickerTest, ASoundKickerPlaysEachSoundAfterItsDelay) {
    const auto source = Spawn<AudioSource>(R"({"components": {"SoundKicker": {"_sounds": [
        {"clip": "Test/Note", "delay": 0.5}]}}})");
    PressKey(Key::T);
    EXPECT_FALSE(source->isPlaying());
    RunFor(0.55f);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
} // namespace Quillmoor
