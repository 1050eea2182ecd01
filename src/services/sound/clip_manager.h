#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"

namespace Velmora {

/// One sound in the cache.
class CachedClip {
public:
    CachedClip(std::string name, const std::string& path, bool useNativeAudio)
        : _name(std::move(name)), _path(path), _loadRequest(path), _useNativeAudio(useNativeAudio) {}

    const std::string& Name() const { return _name; }
    /// Empty unless it has loaded.
    Engine::Ref<Engine::AudioClip> audio() const { return _audio; }
    bool Loading() const { return !_isSettled; }
    bool Failed() const { return _isSettled && !_audio; }
    /// In seconds; 0 unless it has loaded.
    float Length() const { return _audio ? _audio->length() : 0; }
    bool useNativeAudio() const { return _useNativeAudio; }

    bool Referenced() const { return _referenceCount > 0; }
    void Refer() { ++_referenceCount; }
    void Release() { _referenceCount = std::max(_referenceCount - 1, 0); }

    /// Takes the result of its load if that has finished. A failure is logged as an exception, once.
    void Poll();

private:
    std::string _name;
    std::string _path;
    Engine::Content::Request<Engine::AudioClip> _loadRequest;
    bool _useNativeAudio;
    bool _isSettled = false;
    int _referenceCount = 0;
    Engine::Ref<Engine::AudioClip> _audio;
};

/// Loads sounds by name and keeps the most recently wanted. The assets under its root are its own: it destroys those
/// that it drops.
class ClipManager {
public:
    ClipManager(std::string_view assetRootPath, int cacheSize);
    ClipManager(const ClipManager&) = delete;

    int Count() const { return static_cast<int>(_rankedClips.size()); }
    /// Starts the load of a name that is not cached.
    std::shared_ptr<CachedClip> Fetch(std::string_view name, bool useNativeAudio);
    /// Settles finished loads, then drops unused clips beyond the cache's size.
    void Step();
    void UnloadUnused() { DropUnusedDownTo(0); }
    /// Takes one reference from the clip, and drops it if it is then unused.
    void TryUnload(std::string_view name);
    bool IsLoading(std::string_view name) const;
    float GetClipLength(std::string_view name) const;

private:
    using Clips = std::list<std::shared_ptr<CachedClip>>;

    Clips::const_iterator Find(std::string_view name) const;
    bool DropIfUnused(Clips::const_iterator position);
    void DropUnusedDownTo(int count);

    /// The most recently wanted first.
    Clips _rankedClips;
    int _cacheSize;
    std::string _rootPath;
};

} // namespace Velmora
