/*
 * These tests measure sound by its numbers: peak, root mean square and upward zero crossings,
 * taken over stretches of samples. One fixture writes tones as JSON content and loads them back as
 * clips, whose samples are measured directly or which a source plays while frames run. The other
 * fixture adds a loopback device, from which a test pulls the mixed output. With it, time passes
 * for the ear only when the test listens, so the lengths listened to decide which sounds have
 * ended.
 */
#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "platform/sound/openal_device.h"
#include "support/engine_test.h"

namespace Engine {
using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Samples = std::span<const float>;

// Takes times in seconds. The span wants an offset and a count, so the end is turned into a
// length; both must lie within the samples.
Samples Between(Samples samples, float start, float end) {
    return samples.subspan(Math::ToInt(start * AudioSampleRate), Math::ToInt((end - start) * AudioSampleRate));
}

// The samples must not be empty, since minmax needs at least one.
float Peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// Root mean square, summed in double so that many small squares are not lost.
float Loudness(Samples samples) {
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    return static_cast<float>(std::sqrt(power / static_cast<double>(samples.size())));
}

/// From the number of upward crossings of zero.
float Frequency(Samples samples) {
    // A silent stretch counts nothing, as no sample in it is below zero. One cycle more or less
    // shifts the result by one over the length: 2.5 Hz for 0.4 seconds, which the tolerances below
    // allow for.
    float cycles = 0;
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return cycles * AudioSampleRate / static_cast<float>(samples.size());
}

class AudioTest : public EngineTest {
protected:
    // A new file name for each call keeps the clips of one test apart.
    Ref<AudioClip> Clip(const std::string& tones) {
        const std::string path = "Sound" + std::to_string(++_clipCount);
        WriteContent(path + ".json", R"({"type": "AudioClip", "tones": [)" + tones + "]}");
        return Content::Load<AudioClip>(path);
    }

    /// One second of 400 Hz.
    Ref<AudioClip> Note() { return Clip(R"({"frequency": 400, "duration": 1, "volume": 0.8})"); }

private:
    int _clipCount = 0;
};

class LoopbackTest : public AudioTest {
protected:
    void Configure(Runtime& runtime) override { runtime.Provide<IAudioDevice>(_device); }

    /// What is heard over that time, once a change has settled.
    std::vector<float> Listen(float seconds) {
        // The first 0.05 seconds are pulled and thrown away, and they count towards the time that
        // sources have played.
        _device->Listen(0.05f);
        return _device->Listen(seconds);
    }

private:
    std::shared_ptr<Platform::ILoopbackDevice> _device = Platform::OpenLoopback();
};

} // namespace

TEST_F(AudioTest, EveryWaveHasItsPitchAndItsPower) {
    // At full volume a sine has a root mean square of 1/√2, a triangle and a saw 1/√3, and a
    // square wave 1.
    for (const auto& [wave, loudness] :
         {std::pair{"Sine", 0.707f}, {"Triangle", 0.577f}, {"Square", 1.0f}, {"Saw", 0.577f}}) {
        SCOPED_TRACE(wave);
        const auto clip = Clip(fmt::format(R"({{"wave": "{}", "frequency": 300, "duration": 1, "volume": 1}})", wave));
        EXPECT_NEAR(Frequency(clip->samples()), 300, 2);
        EXPECT_NEAR(Loudness(Between(clip->samples(), 0.1f, 0.9f)), loudness, 0.01f);
    }
    // Noise has no pitch, but its crossings still grow with the frequency it is given.
    const auto hiss = Clip(R"({"wave": "Noise", "frequency": 8000})");
    const auto rumble = Clip(R"({"wave": "Noise", "frequency": 100})");
    EXPECT_GT(Frequency(hiss->samples()), 3 * Frequency(rumble->samples()));
}

TEST_F(AudioTest, ATonesTimesShapeIt) {
    const auto clip =
        Clip(R"({"start": 1, "duration": 2, "frequency": 200, "slideTo": 800, "volume": 0.8, "halfLife": 1})");
    const Samples samples = clip->samples();
    EXPECT_EQ(clip->length(), 3);
    EXPECT_EQ(Peak(Between(samples, 0, 1)), 0);
    // Halfway through the slide the pitch is 200 · √(800 / 200) = 400, so it slides by ratio; an
    // even slide would be at 500.
    EXPECT_NEAR(Frequency(Between(samples, 1.9f, 2.1f)), 400, 6);
    // One second into the tone is one half-life: 0.8 falls to 0.4. At its end it would still be at
    // 0.2, yet the last samples must be near zero.
    EXPECT_NEAR(Peak(Between(samples, 2, 2.01f)), 0.4f, 0.01f);
    EXPECT_LT(Peak(samples.last(10)), 0.01f);
    // Three full tones add up to 3, and the clip still peaks at exactly 1.
    EXPECT_EQ(Peak(Clip(R"({"volume": 1}, {"volume": 1}, {"volume": 1})")->samples()), 1);
}

TEST_F(AudioTest, ABrokenSoundNamesItsFileAndField) {
    for (const auto& [tones, problem] : {std::pair{R"({}, {"duration": 1e9})", "tones[1].duration"},
                                         {R"({"frequency": 0})", "frequency"},
                                         {R"({"wave": "Kazoo"})", "wave"},
                                         {"", "tone"}}) {
        EXPECT_THAT([&] { Clip(tones); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("/Sound"), HasSubstr(problem))));
    }
}

TEST_F(AudioTest, WithoutADeviceSourcesStillAdvanceAndEnd) {
    const auto source = Make<AudioSource>();
    source->SetClip(Note());
    source->SetPitch(2);
    // Sources must go on while the game's time stands still.
    Time::SetTimeScale(0);
    for (const bool loop : {false, true}) {
        source->SetLoop(loop);
        source->Play();
        // 15 frames of 1/60 second at pitch 2 play 0.5 seconds. After 36 frames it would be 1.2: a
        // loop has wrapped to 0.2, and a single play has ended and reads 0.
        RunFrames(15);
        EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
        RunFrames(21);
        EXPECT_EQ(source->isPlaying(), loop);
        EXPECT_NEAR(source->time(), loop ? 0.2f : 0, 1e-3f);
    }

    source->Stop();
    source->PlayOneShot(Note());
    // At pitch 2 the one-second note lasts 30 frames, so it is checked just before and just after
    // that.
    RunFrames(29);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AClipShorterThanAFrameIsSeenToStart) {
    const auto source = Make<AudioSource>();
    source->SetClip(Clip(R"({"duration": 0.005})"));
    source->Play();
    RunFrames(1);
    EXPECT_TRUE(source->isPlaying() && source->time() > 0);
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(LoopbackTest, AClipIsHeardAtThePitchAskedFor) {
    const auto source = Make<AudioSource>();
    for (const float pitch : {1.0f, 1.05f, 2.0f, 0.5f}) {
        source->SetPitch(pitch);
        source->PlayOneShot(Note(), 0.5f);
        const std::vector<float> heard = Listen(0.4f);
        EXPECT_NEAR(Frequency(heard), 400 * pitch, 3);
        EXPECT_NEAR(Peak(heard), 0.4f, 0.02f);
        source->Stop();
    }
}

TEST_F(LoopbackTest, ALoopFollowsItsSourceUntilThatIsSwitchedOff) {
    const auto source = Make<AudioSource>();
    source->SetClip(Note());
    source->SetLoop(true);
    source->Play();
    // Longer than the clip's one second, so the loop has already wrapped when it is changed.
    Listen(1.1f);
    source->SetPitch(1.5f);
    source->SetVolume(0.25f);
    // The loop has to go on after the reset with the new values: 400 · 1.5 = 600 Hz and 0.8 · 0.25
    // = 0.2.
    Shared<AudioSystem>().ResetDevice();
    const std::vector<float> heard = Listen(0.4f);
    EXPECT_NEAR(Frequency(heard), 600, 3);
    EXPECT_NEAR(Peak(heard), 0.2f, 0.02f);

    source->gameObject().SetActive(false);
    source->PlayOneShot(Note());
    EXPECT_LT(Peak(Listen(0.1f)), 1e-3f);
}

TEST_F(LoopbackTest, ACrowdOfSoundsNeitherClipsNorDrivesOutTheMusic) {
    const auto source = Make<AudioSource>();
    source->SetClip(Clip(R"({"frequency": 100, "duration": 3})"));
    source->SetLoop(true);
    source->Play();
    const auto note = Note();
    // Added up plainly, the notes alone could reach 200 · 0.8 = 160.
    for (int i = 0; i < 200; ++i) source->PlayOneShot(note);

    // A clipped sine would be as loud as its peak.
    const std::vector<float> heard = Listen(0.5f);
    EXPECT_LE(Peak(heard), 1.0001f);
    EXPECT_NEAR(Loudness(heard), 0.7f, 0.05f);
    // With this the notes' one second is over, so what follows must be the loop alone.
    Listen(0.5f);
    EXPECT_NEAR(Frequency(Listen(0.5f)), 100, 3);
}

} // namespace Engine
