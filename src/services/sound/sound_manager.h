#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "services/sound/sound_channel.h"

namespace Velmora {

class ClipManager;

/// Plays music on two channels that take turns, and effects on a few more. Levels are decibels and add up; times are
/// seconds. It runs only while its owner calls `ManualUpdate`.
class SoundManager final : public Engine::Component {
public:
    using Channel = SoundChannel;

    /// As an overlap: start when the current music ends by itself.
    static constexpr float OverlapDurationUntilEnd = -std::numeric_limits<float>::infinity();
    /// What `PlaySe` gives when it plays nothing. It is safe to pass back.
    static constexpr int NoChannel = -2147483647;

    static void Describe(Engine::Fields<SoundManager>& fields);
    /// The one that was started last.
    static Engine::Ref<SoundManager> Instance();

    SoundManager();
    ~SoundManager() override;

    void ManualStart();
    void ManualUpdate(float deltaTime);
    /// It takes no calls afterwards.
    void Dispose();

    /// The new piece starts `overlapDuration` before the old one has faded out. A piece that was still reserved is
    /// given up.
    void PlayBgm(std::string_view name, float volume = 0, bool loop = true, float fadeOutDuration = 0.5f,
                 float fadeInDuration = 0, float overlapDuration = 0, bool ignoreSame = true);
    void ReserveBgm(std::string_view name, float volume = 0, bool loop = true, float fadeInDuration = 0,
                    bool ignoreSame = true);
    void StopBgm(float fadeDuration = 0.5f);
    bool BgmPlaying() const;
    bool BgmLooping() const { return currentBgm().Playing() && currentBgm().Looping(); }
    std::optional<std::string_view> BgmName() const { return currentBgm().ClipName(); }

    /// Gives the channel's index. With none free, it takes the one that would end first, but never a loop.
    int PlaySe(std::string_view name, float volume = 0, bool loop = false, bool stopSame = true, float pitch = 1,
               float delay = 0, bool useNativeAudio = false);
    void SetSePitch(int channelIndex, float pitch);
    void SetSeVolume(int channelIndex, float volume);
    void StopSe(int channelIndex, float fadeDuration = 0);
    void StopSe(std::string_view name, float fadeDuration = 0);
    void StopAllLoopSe();
    void StopAllSe();
    void StopAll(bool immediately = false);

    void Preload(std::string_view name, bool useNativeAudio = false);
    void Preload(std::span<const std::string> names, bool useNativeAudio = false);
    void UnloadUnused();
    bool IsClipLoading(std::string_view name) const;
    bool IsAnyClipLoading(std::span<const std::string> names) const;
    ClipManager& clipManager() const;

    /// Refuses new music and effects; what plays goes on.
    bool muted = false;
    float masterVolume = 0;
    float bgmVolume = 0;
    float seVolume = 0;

private:
    void OnDestroy() override { Dispose(); }
    Channel MakeChannel(std::string name);
    Channel::Mix bgmMix() const { return {masterVolume + bgmVolume, _silenceDb}; }
    Channel::Mix seMix() const { return {masterVolume + seVolume, _silenceDb}; }
    bool Refuses(float volume, Channel::Mix mix) const { return muted || mix.gain + volume <= _silenceDb; }
    const Channel& currentBgm() const { return _bgmChannels.at(1 - _nextBgmChannelIndex); }
    Channel& currentBgm() { return _bgmChannels.at(1 - _nextBgmChannelIndex); }
    Channel& nextBgm() { return _bgmChannels.at(_nextBgmChannelIndex); }
    void SwapBgmChannels() { _nextBgmChannelIndex = 1 - _nextBgmChannelIndex; }
    void CancelReservation();
    /// Gives the delay of the piece that follows.
    float FadeOutBgm(float fadeOutDuration, float overlapDuration);
    int ChooseSeChannel(std::string_view name, bool stopSame) const;
    Channel* FindSeChannel(int index);

    int _seChannelCount = 4;
    std::string _assetRootPath;
    float _silenceDb = -80;
    int _clipCacheSize = 32;

    std::vector<Channel> _seChannels;
    std::vector<Channel> _bgmChannels;
    size_t _nextBgmChannelIndex = 0;
    std::unique_ptr<ClipManager> _clipManager;
    /// The current music channel waits, paused, for the other to end.
    bool _bgmReserved = false;
};

} // namespace Velmora
