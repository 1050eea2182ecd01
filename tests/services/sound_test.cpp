/*
 * Plays short generated clips through a SoundManager and compares what its audio sources let be
 * heard with exact lists of names and levels. SetUp writes the clips, spawns the manager and
 * drives it by hand, one update a frame; each test then asks for sounds, lets frames pass and
 * reads Heard(). Levels are in decibels, and the clips differ in length so that it is known which
 * one ends first.
 */
#include "engine/audio/audio_source.h"
#include "services/services_fixture.h"
#include "services/sound/clip_manager.h"
#include "services/sound/sound_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Velmora;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class SoundTest : public ServicesTest {
protected:
    void SetUp() override {
        for (const auto& [name, seconds] : {std::pair{"A", 2.0}, {"B", 3.0}, {"C", 1.0}, {"Tick", 0.005}}) {
            WriteContent(fmt::format("Tones/{}.json", name),
                         fmt::format(R"({{"type": "AudioClip", "tones": [{{"duration": {}}}]}})", seconds));
        }
        Launch();
        // Four clips fill the cache of four exactly, so one more name pushes something out.
        sound = Spawn<SoundManager>(R"({"components": {"Velmora.SoundManager":
            {"assetRootPath": "Tones", "seChannelCount": 3, "clipCacheSize": 4}}})");
        sound->ManualStart();
        runtime().At(FrameStep::Animators, [this] { sound->ManualUpdate(FrameSeconds); });
        sound->Preload(std::vector<std::string>{"A", "B", "C", "Tick"});
        // Loading goes on after Preload returns. The frame below lets it finish, so that the tests
        // can count on a channel at once.
        EXPECT_TRUE(sound->IsClipLoading("A"));
        RunFrames(1);
    }

    /// What can be heard, channel by channel, with its level.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        // The lists in the tests depend on the order in which the sources are found, not on when
        // they began to play.
        for (const auto& source : sound->FindAllInChildren<AudioSource>()) {
            if (!source->isPlaying()) continue;
            heard.push_back(
                fmt::format("{} {}", source->clip()->name(), Math::RoundToInt(ToDecibel(source->volume()))));
        }
        return heard;
    }

    Ref<SoundManager> sound;
};

TEST_F(SoundTest, AnEffectTakesItsOwnChannelAFreeOneOrTheFirstToEndButNeverALoop) {
    EXPECT_EQ(sound->PlaySe("B"), 0);
    EXPECT_EQ(sound->PlaySe("B"), 0);
    EXPECT_EQ(sound->PlaySe("C"), 1);
    EXPECT_EQ(sound->PlaySe("B", 0, false, false), 2);
    // All channels are busy. C on channel 1 has 1 s left against 3 s for each B, so A takes its
    // place.
    EXPECT_EQ(sound->PlaySe("A", 0, true), 1);
    EXPECT_EQ(sound->PlaySe("C", 0, true), 0);
    EXPECT_EQ(sound->PlaySe("B", 0, true), 2);
    EXPECT_EQ(sound->PlaySe("Tick"), SoundManager::NoChannel);
    sound->StopSe(SoundManager::NoChannel);
    sound->StopSe("A");
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("C 0", "B 0"));
    sound->StopAllLoopSe();

    EXPECT_EQ(sound->PlaySe("Tick"), 0);
    RunFrames(3);
    EXPECT_EQ(sound->PlaySe("A"), 0) << "a sound shorter than a frame frees its channel too";
}

TEST_F(SoundTest, LevelsAddUpAndMutingRefusesOnlyNewRequests) {
    sound->masterVolume = -3;
    sound->seVolume = -4;
    // Master -3, effects -4 and its own -5 make -12 dB. The 0.5 is a delay: nothing sounds at 0.4
    // s, and A does at 0.6 s.
    sound->PlaySe("A", -5, false, true, 1, 0.5f);
    // -3 - 4 - 73 = -80 dB, which gets no channel.
    EXPECT_EQ(sound->PlaySe("B", -73), SoundManager::NoChannel);
    RunFor(0.4f);
    EXPECT_THAT(Heard(), IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(Heard(), ElementsAre("A -12"));
    sound->muted = true;
    sound->seVolume = 0;
    sound->PlayBgm("B");
    RunFrames(1);
    // A was playing before the muting and follows the new effect level, -3 + 0 - 5 = -8, while B
    // is refused.
    EXPECT_THAT(Heard(), ElementsAre("A -8"));
}

TEST_F(SoundTest, MusicFadesOutBeforeTheNextUnlessTheyOverlap) {
    sound->PlayBgm("A");
    // Asking again for the music that plays leaves its level alone: halfway through the fade from
    // 0 to -80 it stands at -40, where a start from -10 would give -45.
    sound->PlayBgm("A", -10);
    sound->PlayBgm("B");
    RunFor(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("A -40"));
    RunFor(0.3f);
    EXPECT_THAT(Heard(), ElementsAre("B 0"));

    sound->PlayBgm("C", -20, true, 0.5f, 0.5f, 0.5f);
    RunFor(0.25f);
    // Both fades are half done: C is at -50 on its way from -80 to -20, B at -40 on its way from 0
    // to -80.
    EXPECT_THAT(Heard(), ElementsAre("C -50", "B -40"));
    RunFor(2);
    EXPECT_THAT(Heard(), ElementsAre("C -20"));
    sound->PlaySe("A");
    sound->StopAll(true);
    RunFrames(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, ReservedMusicWaitsForTheEndAndIsGivenUpByAStop) {
    sound->PlayBgm("C", 0, false);
    sound->ReserveBgm("B");
    RunFor(0.9f);
    EXPECT_THAT(Heard(), ElementsAre("C 0"));
    RunFor(0.3f);
    EXPECT_THAT(Heard(), ElementsAre("B 0"));

    sound->ReserveBgm("A");
    RunFor(4);
    // Music that came from a reservation loops: B lasts 3 s and still plays after 4, so the turn
    // of A does not come.
    EXPECT_THAT(Heard(), ElementsAre("B 0"));
    sound->StopBgm();
    RunFor(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, ABadClipIsLoggedOnceAndTheCacheDropsTheOldestThatAreUnused) {
    WriteContent("Tones/Paint.json", R"({"type": "Material"})");
    sound->PlaySe("A", 0, true);
    sound->Preload("B");
    for (int i = 0; i < 2; ++i) {
        sound->PlaySe("Missing");
        sound->PlaySe("Paint");
        RunFrames(2);
    }
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre(HasSubstr("Material"), "can't load asset name=Missing"));
    const ClipManager& cache = sound->clipManager();
    // C is gone, so four entries can be reached only if failed names hold places too.
    EXPECT_EQ(cache.Count(), 4);
    EXPECT_EQ(cache.GetClipLength("C"), 0);
    EXPECT_GT(cache.GetClipLength("B"), 0);

    sound->UnloadUnused();
    // Only A, which still loops, is in use.
    EXPECT_EQ(cache.Count(), 1);
    sound->PlaySe("B");
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("A 0", "B 0")) << "a dropped clip loads again";
}

} // namespace
} // namespace Testing
