/*
 * Runs emitters built from short pieces of scene text and checks how many particles live, whether
 * the system counts as playing, and where the particles are. Playing covers the time after
 * emission ends while particles are still alive, which is why several tests look at emission and
 * playing separately. One test renders a picture, since colour and place matter there as they are
 * seen.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/body.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::PictureTest {
protected:
    // The fields land between the component's braces, so they are written as a plain list of JSON
    // members.
    Ref<ParticleSystem> Emitter(std::string_view fields) {
        return Spawn<ParticleSystem>(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields));
    }
};

TEST_F(ParticleSystemTest, EmitsByBurstsAndRateUntilItsDurationEnds) {
    struct Case {
        const char* fields;
        float seconds;
        size_t alive;
        bool isPlaying;
    };
    // The loop with bursts of 2 has fired at 0, 1 and 2 s by 2.5 s, hence 6. A rate of 10.5 gives
    // 10 whole particles in its one second of emission. In the second case the first five have
    // died and the three from 0.5 s keep the system playing. The enormous rate is held by
    // maxParticles.
    for (const auto [fields, seconds, alive, isPlaying] : {
             Case{R"("bursts": [{"count": 5}, {"time": 0.5, "count": 3}])", 0.4f, 5, true},
             Case{R"("bursts": [{"count": 5}, {"time": 0.5, "count": 3}])", 1.2f, 3, true},
             Case{R"("bursts": [{"count": 5}], "duration": 0)", 1.2f, 0, false},
             Case{R"("bursts": [{"count": 2}], "lifetime": 9, "loops": true)", 2.5f, 6, true},
             Case{R"("rate": 10.5, "lifetime": 9)", 3, 10, true},
             Case{R"("rate": 1e30, "maxParticles": 7)", 0.5f, 7, true},
             Case{R"("rate": 10, "playsOnEnable": false)", 0.5f, 0, false},
         }) {
        SCOPED_TRACE(fields);
        const auto system = Emitter(fields);
        RunFor(seconds);
        EXPECT_EQ(system->particles().size(), alive);
        EXPECT_EQ(system->isPlaying(), isPlaying);
    }
}

TEST_F(ParticleSystemTest, PlaysAndStopsWithItsChildren) {
    const char* fields = R"("playsOnEnable": false, "rate": 60, "loops": true)";
    const auto parent = Emitter(fields), child = Emitter(fields);
    child->transform().SetParent(parent->transform());
    // Leaves the children out, while a plain Play() takes them along.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    RunFor(0.2f);
    // A plain Stop() ends emission only: the child goes on playing until its particles die, or
    // until they are cleared as below.
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivatingClearsItAndActivatingStartsItAgain) {
    const auto system = Emitter(R"("bursts": [{"count": 4}])");
    RunFor(0.2f);
    system->gameObject().SetActive(false);
    // Playing an inactive system does nothing, now or later. After reactivation there are four
    // particles, from one fresh burst, and not eight.
    system->Play();
    EXPECT_FALSE(system->isPlaying());
    system->gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(system->particles().size(), 4u);
    DestroyImmediate(system->gameObject());
    // Runs a frame after the destruction, so that anything still holding on to the system would be
    // met.
    RunFrames(1);
}

TEST_F(ParticleSystemTest, EarlierParticlesKeepTheirPlaceColourAndRotationWhenItPlaysElsewhere) {
    SetScreenSize({100, 100});
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true}}})");
    const auto system =
        Emitter(R"("bursts": [{"count": 1}], "speed": 0, "size": 2, "startColor": "#f00", "startRotation": [10, 30])");
    RunFrames(1);
    // The second Play() adds a particle with the new place and colour to the one already there.
    system->transform().SetPosition({3, 0, 0});
    system->startColor = Colors::Blue;
    system->Play();
    const Bitmap picture = Shoot();
    EXPECT_THAT(picture.At(50, 50), Testing::LooksLike(Colors::Red));
    // Three units to the right appear 30 pixels from the middle, so the second particle is at x =
    // 80.
    EXPECT_THAT(picture.At(80, 50), Testing::LooksLike(Colors::Blue));
    // The start rotation is drawn between 10 and 30, which is 20 give or take 10.
    EXPECT_NEAR(system->particles().at(0).rotation, 20, 10);
}

TEST_F(ParticleSystemTest, ParticlesThatStayBehindAreLeftByAFallingBody) {
    // The particle has no speed of its own and must not be carried along. In one second the body
    // falls about 4.9 of its 5 metres.
    const auto system = Spawn<ParticleSystem>(R"({"position": [0, 5, 0], "components": {"Body": {},
        "ParticleSystem": {"bursts": [{"count": 1}], "speed": 0, "lifetime": 9}}})");
    RunFor(1);
    ASSERT_EQ(system->particles().size(), 1u);
    EXPECT_THAT(system->particles().front().position, Testing::Near({0, 5, 0}, 0.1f));
    EXPECT_LT(system->transform().position().y, 1.5f);
}

} // namespace
} // namespace Engine
