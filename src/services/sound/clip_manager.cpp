/*
 * Caches audio clips by name in a list with the latest wanted in front. Fetch moves or adds a clip
 * there, and Step polls the loads and then trims from the back. What protects a clip from being
 * dropped is its own count, kept by Refer and Release, and not the number of shared pointers to
 * it.
 */
#include "services/sound/clip_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

using namespace Engine;

void CachedClip::Poll() {
    if (_isSettled || !_loadRequest.isDone()) return;
    _isSettled = true;
    _audio = _loadRequest.asset();
    if (_audio) return;
    // The path is loaded again as other types only so that the log can tell a wrong type from a
    // missing asset.
    const Object* other = Content::Load<Asset>(_path).get();
    if (!other) other = Content::Load<SceneObject>(_path).get();
    Log::Exception(std::runtime_error(
        other ? fmt::format("asset is not an audio clip. name={} type={}", _name, TypeName(typeid(*other)))
              : fmt::format("can't load asset name={}", _name)));
}

ClipManager::ClipManager(std::string_view assetRootPath, int cacheSize)
    : _cacheSize(cacheSize), _rootPath(assetRootPath.empty() ? "" : fmt::format("{}/", assetRootPath)) {}

ClipManager::Clips::const_iterator ClipManager::Find(std::string_view name) const {
    return std::ranges::find(_rankedClips, name, &CachedClip::Name);
}

std::shared_ptr<CachedClip> ClipManager::Fetch(std::string_view name, bool useNativeAudio) {
    if (const auto cached = Find(name); cached != _rankedClips.end()) {
        // Relinks the node, so the clip and its reference count stay as they are.
        _rankedClips.splice(_rankedClips.begin(), _rankedClips, cached);
    } else {
        const std::string ownName(name);
        _rankedClips.push_front(std::make_shared<CachedClip>(ownName, _rootPath + ownName, useNativeAudio));
    }
    return _rankedClips.front();
}

void ClipManager::Step() {
    for (const auto& clip : _rankedClips) clip->Poll();
    DropUnusedDownTo(_cacheSize);
}

void ClipManager::DropUnusedDownTo(int count) {
    // Clips that must stay are stepped over. With a limit of 2 and A, B, C, D where D is in use, C
    // and B go and A and D remain.
    for (auto after = _rankedClips.cend(); Count() > count && after != _rankedClips.cbegin();) {
        const auto clip = std::prev(after);
        if (!DropIfUnused(clip)) after = clip;
    }
}

bool ClipManager::DropIfUnused(Clips::const_iterator position) {
    const CachedClip& clip = **position;
    if (clip.Referenced() || clip.Loading()) return false;
    if (clip.audio()) DestroyImmediate(clip.audio());
    _rankedClips.erase(position);
    return true;
}

void ClipManager::TryUnload(std::string_view name) {
    const auto clip = Find(name);
    if (clip == _rankedClips.end()) return;
    (*clip)->Release();
    DropIfUnused(clip);
}

bool ClipManager::IsLoading(std::string_view name) const {
    const auto clip = Find(name);
    return clip != _rankedClips.end() && (*clip)->Loading();
}

float ClipManager::GetClipLength(std::string_view name) const {
    const auto clip = Find(name);
    return clip == _rankedClips.end() ? 0 : (*clip)->Length();
}

} // namespace Velmora
