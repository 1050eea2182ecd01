/*
 * Plays music on two channels and effects on a pool of channels, all fed from one clip cache.
 * ManualStart builds them; before it and after Dispose, reaching for the cache throws. PlayBgm
 * fades out the current music, starts the new track on the other channel and swaps the two. PlaySe
 * returns the index of a pool channel, with which the caller can change or stop the sound.
 * ManualUpdate moves loads, delays and fades on.
 */
#include "services/sound/sound_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"
#include "services/sound/clip_manager.h"

namespace Velmora {

using namespace Engine;

namespace {

struct StartedManager {
    Ref<SoundManager> latest;
};

} // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("seChannelCount", &SoundManager::_seChannelCount);
    fields.Add("masterVolume", &SoundManager::masterVolume);
    fields.Add("bgmVolume", &SoundManager::bgmVolume);
    fields.Add("seVolume", &SoundManager::seVolume);
    fields.Add("muted", &SoundManager::muted);
    fields.Add("assetRootPath", &SoundManager::_assetRootPath);
    fields.Add("silenceDb", &SoundManager::_silenceDb);
    fields.Add("clipCacheSize", &SoundManager::_clipCacheSize);
}

SoundManager::SoundManager() = default;

// Defined here, where ClipManager is a complete type, as destroying the pointer to it requires.
SoundManager::~SoundManager() = default;

Ref<SoundManager> SoundManager::Instance() { return Shared<StartedManager>().latest; }

void SoundManager::ManualStart() {
    for (int i = 0; i < 2; ++i) _bgmChannels.push_back(MakeChannel(fmt::format("BgmChannel{}", i)));
    for (int i = 0; i < _seChannelCount; ++i) _seChannels.push_back(MakeChannel(fmt::format("SeChannel{}", i)));
    _clipManager = std::make_unique<ClipManager>(_assetRootPath, _clipCacheSize);
    Shared<StartedManager>().latest = this;
}

SoundChannel SoundManager::MakeChannel(std::string name) {
    return Channel(SceneObject::Create(std::move(name), transform())->Add<AudioSource>());
}

void SoundManager::ManualUpdate(float deltaTime) {
    // Goes first so that a clip whose load has just finished can start in this same update.
    clipManager().Step();
    for (Channel& channel : _seChannels) channel.Step(deltaTime, seMix());
    for (Channel& channel : _bgmChannels) channel.Step(deltaTime, bgmMix());
    // Since PlayBgm swapped the channels, nextBgm is the older track here. Once it is idle the
    // reserved one is unpaused, and it starts at its next step.
    if (_bgmReserved && !nextBgm().Busy()) {
        currentBgm().EndPause();
        _bgmReserved = false;
    }
}

void SoundManager::Dispose() {
    for (auto* channels : {&_bgmChannels, &_seChannels}) {
        // Channels must let go of their clips before UnloadUnused, which passes over clips that
        // are still referenced.
        for (Channel& channel : *channels) channel.StopAtOnce();
        channels->clear();
    }
    if (_clipManager) _clipManager->UnloadUnused();
    _clipManager.reset();
}

ClipManager& SoundManager::clipManager() const {
    if (!_clipManager) throw std::logic_error("The sound manager is not running.");
    return *_clipManager;
}

void SoundManager::PlayBgm(std::string_view name, float volume, bool loop, float fadeOutDuration, float fadeInDuration,
                           float overlapDuration, bool ignoreSame) {
    // Turned away before anything is touched, so the present music and any reservation go on.
    if (Refuses(volume, bgmMix()) || (ignoreSame && BgmName() == name)) return;
    auto clip = clipManager().Fetch(name, false);
    // Puts the audible track back as the current one, so that the fade-out below acts on it and
    // not on the waiting track.
    CancelReservation();
    // This overlap value is a marker and not a length of time: the old track is left to end by
    // itself, and the new one waits paused on the other channel.
    _bgmReserved = overlapDuration == OverlapDurationUntilEnd;
    const float delay = _bgmReserved ? 0 : FadeOutBgm(fadeOutDuration, overlapDuration);
    nextBgm().Play(
        std::move(clip),
        {.volume = volume, .loop = loop, .delay = delay, .fadeInDuration = fadeInDuration, .isPaused = _bgmReserved},
        bgmMix());
    SwapBgmChannels();
}

void SoundManager::ReserveBgm(std::string_view name, float volume, bool loop, float fadeInDuration, bool ignoreSame) {
    // The fade-out of 0 is not used, because PlayBgm skips FadeOutBgm for a reservation.
    PlayBgm(name, volume, loop, 0, fadeInDuration, OverlapDurationUntilEnd, ignoreSame);
}

void SoundManager::StopBgm(float fadeDuration) {
    CancelReservation();
    FadeOutBgm(fadeDuration, 0);
    SwapBgmChannels();
}

void SoundManager::CancelReservation() {
    if (!std::exchange(_bgmReserved, false)) return;
    currentBgm().StopAtOnce();
    // Undoes the swap that PlayBgm made when it placed the reservation.
    SwapBgmChannels();
}

// Returns the delay for the next track. A fade of 2 s with an overlap of 0.5 gives 1.5, and an
// overlap of -1 gives 3, a second of silence in between. With nothing to fade, only a negative
// overlap counts: -1 gives 1, and 0.5 gives 0.
float SoundManager::FadeOutBgm(float fadeOutDuration, float overlapDuration) {
    if (!currentBgm().Busy()) return -std::min(overlapDuration, 0.0f);
    currentBgm().Stop(fadeOutDuration, _silenceDb);
    return fadeOutDuration - overlapDuration;
}

bool SoundManager::BgmPlaying() const { return std::ranges::any_of(_bgmChannels, &Channel::Playing); }

int SoundManager::PlaySe(std::string_view name, float volume, bool loop, bool stopSame, float pitch, float delay,
                         bool useNativeAudio) {
    if (Refuses(volume, seMix())) return NoChannel;
    const int index = ChooseSeChannel(name, stopSame);
    if (Channel* channel = FindSeChannel(index)) {
        channel->Play(clipManager().Fetch(name, useNativeAudio),
                      {.volume = volume, .loop = loop, .pitch = pitch, .delay = delay}, seMix());
    }
    // The index names a channel and not a sound: after the channel is reused, the same index acts
    // on the newer sound.
    return index;
}

// With stopSame, a busy channel with the same clip wins even over a free one. Otherwise the first
// free channel is taken, then the busy one due to end soonest: of ends at 12, 9 and infinity, the
// second. Loops end at infinity and so are not taken over this way; if all channels loop, the
// result is NoChannel.
int SoundManager::ChooseSeChannel(std::string_view name, bool stopSame) const {
    int firstFree = NoChannel;
    int firstToEnd = NoChannel;
    double earliestEnd = Math::Infinity;
    for (int i = 0; i < std::ssize(_seChannels); ++i) {
        const Channel& channel = _seChannels[i];
        if (!channel.Busy()) {
            if (firstFree == NoChannel) firstFree = i;
        } else if (stopSame && channel.ClipName() == name) {
            return i;
        } else if (channel.EstimatedEndTime() < earliestEnd) {
            earliestEnd = channel.EstimatedEndTime();
            firstToEnd = i;
        }
    }
    return firstFree != NoChannel ? firstFree : firstToEnd;
}

SoundChannel* SoundManager::FindSeChannel(int index) {
    // An index outside the pool gives null, which turns the calls built on this into no-ops.
    return index >= 0 && index < std::ssize(_seChannels) ? &_seChannels[index] : nullptr;
}

void SoundManager::SetSePitch(int channelIndex, float pitch) {
    if (Channel* channel = FindSeChannel(channelIndex)) channel->SetPitch(pitch);
}

void SoundManager::SetSeVolume(int channelIndex, float volume) {
    // Replaces the momentary level, not the base volume: it is heard at the channel's next step,
    // and a running fade carries on from it.
    if (Channel* channel = FindSeChannel(channelIndex)) channel->SetVolume(volume);
}

void SoundManager::StopSe(int channelIndex, float fadeDuration) {
    if (Channel* channel = FindSeChannel(channelIndex)) channel->Stop(fadeDuration, _silenceDb);
}

void SoundManager::StopSe(std::string_view name, float fadeDuration) {
    for (Channel& channel : _seChannels) {
        // A channel without a clip has no name and matches nothing.
        if (channel.ClipName() == name) channel.Stop(fadeDuration, _silenceDb);
    }
}

void SoundManager::StopAllLoopSe() {
    for (Channel& channel : _seChannels) {
        if (channel.Looping()) channel.StopAtOnce();
    }
}

void SoundManager::StopAllSe() {
    for (Channel& channel : _seChannels) channel.StopAtOnce();
}

void SoundManager::StopAll(bool immediately) {
    // The flag concerns the music alone; effects are cut off in both cases. Even with 0 the music
    // ends at its next step, not inside this call.
    StopBgm(immediately ? 0 : 0.5f);
    StopAllSe();
}

// Takes no reference, so once loaded the clip may be dropped by a later update if the cache is
// over its size. Preloading more names than the cache holds will not keep them all.
void SoundManager::Preload(std::string_view name, bool useNativeAudio) { clipManager().Fetch(name, useNativeAudio); }

void SoundManager::Preload(std::span<const std::string> names, bool useNativeAudio) {
    for (const std::string& name : names) Preload(name, useNativeAudio);
}

void SoundManager::UnloadUnused() { clipManager().UnloadUnused(); }

// A name that is not in the cache counts as not loading, just like one that has loaded or failed.
bool SoundManager::IsClipLoading(std::string_view name) const { return clipManager().IsLoading(name); }

bool SoundManager::IsAnyClipLoading(std::span<const std::string> names) const {
    return std::ranges::any_of(names, [this](const std::string& name) { return IsClipLoading(name); });
}

} // namespace Velmora
