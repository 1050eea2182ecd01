#include "engine/animation/clip_player.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace Engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Inherit<Animated>();
    fields.Add("clip", &ClipPlayer::defaultClip);
    fields.Add("clips", &ClipPlayer::_clips);
    fields.Add("playAutomatically", &ClipPlayer::playAutomatically);
}

Ref<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    const auto isNamed = [&](const Ref<AnimationClip>& clip) { return clip && clip->name() == name; };
    const auto found = std::ranges::find_if(_clips, isNamed);
    return found != _clips.end() ? *found : isNamed(defaultClip) ? defaultClip : nullptr;
}

void ClipPlayer::AddClip(Ref<AnimationClip> clip) {
    if (!clip) return;
    std::erase(_clips, FindClip(clip->name()));
    _clips.push_back(clip);
}

void ClipPlayer::RemoveAllClips() {
    _clips.clear();
    defaultClip = nullptr;
    _playing.reset();
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<AnimationClip> clip = name.empty() ? defaultClip : FindClip(name);
    if (!clip) {
        Log::Warning("The clip player of {} has no clip \"{}\".", this->name(), name);
        return false;
    }
    if (_playing && _playing->clip == clip) return true;
    _playing = Bind(clip);
    _passes = 0;
    return true;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playAutomatically && defaultClip) Play();
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    _playing.reset();
}

void ClipPlayer::Advance(float seconds, Rig& rig, std::vector<const AnimationClip::Cue*>& cues) {
    if (!_playing || !_playing->clip) return _playing.reset();
    const AnimationClip* clip = _playing->clip.get();
    const double from = std::exchange(_passes, _passes + seconds / clip->length());
    clip->CollectCues(from, _passes, cues);
    _stance = rig.rest();
    Rig::Sample(*_playing, _passes, _stance);
    rig.Apply(_stance);
    if (!clip->isLooping() && _passes > 1) _playing.reset();
}

} // namespace Engine
