#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::string Spelled(AnimatorId id) { return id.text.empty() ? std::to_string(id.hash) : std::string(id.text); }

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

} // namespace

void Codec<Animator::BoneMap>::Read(Animator::BoneMap& map, const Reader& reader) {
    map.entries.clear();
    for (const Reader& entry : reader.Members()) {
        const auto bone = ParseEnum<HumanBone>(entry.key());
        if (!bone) entry.Fail("expected the name of a humanoid bone");
        map.entries.push_back({*bone, entry.Text()});
    }
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<Animated>();
    fields.Add("controller", &Animator::_controller);
    fields.Add("bones", &Animator::_bones);
}

int Animator::layerCount() const { return _controller ? static_cast<int>(_controller->layers().size()) : 0; }

void Animator::Prepare() {
    _layers.resize(layerCount());
    _parameters.resize(_controller ? _controller->parameterCount() : 0);
}

void Animator::OnCreate() {
    Prepare();
    for (int layer = 0; layer < layerCount(); ++layer) {
        for (const auto& state : _controller->layers()[layer].states.list)
            _layers[layer].bindings.push_back(Bind(state.clip));
    }
}

void Animator::OnDisable() {
    Animated::OnDisable();
    if (gameObject().isActiveInHierarchy()) return;
    std::ranges::fill(_parameters, 0);
    for (Playback& playback : _layers) {
        playback.current = {};
        playback.fade.reset();
    }
}

std::optional<Animator::Address> Animator::FindState(AnimatorId state, int layer) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer != AnyLayer && layer != i) continue;
        if (const auto index = _controller->layers()[i].FindState(state)) return Address{i, *index};
    }
    Log::Warning("The animator of {} has no state \"{}\"{}.", name(), Spelled(state),
                 layer == AnyLayer ? "" : " in that layer");
    return {};
}

std::optional<int> Animator::FindParameter(AnimatorId parameter) const {
    const auto index = _controller ? _controller->FindParameter(parameter) : std::nullopt;
    if (!index) Log::Warning("The animator of {} has no parameter \"{}\".", name(), Spelled(parameter));
    return index;
}

void Animator::SetInteger(AnimatorId parameter, int value) {
    Prepare();
    if (const auto index = FindParameter(parameter)) _parameters[*index] = value;
}

int Animator::GetInteger(AnimatorId parameter) const {
    const auto index = FindParameter(parameter);
    return index && !_parameters.empty() ? _parameters[*index] : 0;
}

Ref<Transform> Animator::FindBone(HumanBone bone) const {
    const auto entry = std::ranges::find(_bones.entries, bone, &BoneMap::Entry::bone);
    return entry == _bones.entries.end() ? nullptr : FindByName(transform(), entry->objectName);
}

const AnimatorController::State& Animator::StateAt(int layer, const Cursor& cursor) const {
    return _controller->layers()[layer].states.list[cursor.state];
}

AnimatorStateInfo Animator::InfoAt(int layer, const Cursor& cursor) const {
    const auto& state = StateAt(layer, cursor);
    return {state.nameHash, state.fullPathHash, static_cast<float>(cursor.passes), state.length()};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return InfoAt(layer, _layers.empty() ? Cursor() : _layers[layer].current);
}

void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    const auto address = FindState(state, layer);
    if (!address) return;
    Prepare();
    Playback& playback = _layers[address->layer];
    playback.fade.reset();
    const Ref<AnimationClip>& clip = StateAt(address->layer, playback.current).clip;
    const bool isUnderWay =
        playback.current.state == address->state && (playback.current.passes < 1 || !clip || clip->isLooping());
    if (normalizedTime || !isUnderWay) playback.current = {address->state, FiniteOrZero(normalizedTime.value_or(0))};
}

void Animator::CrossFade(AnimatorId state, float normalizedDuration, int layer, float normalizedTime, float progress) {
    const auto address = FindState(state, layer);
    if (!address) return;
    Prepare();
    const float seconds = normalizedDuration * StateAt(address->layer, _layers[address->layer].current).length();
    StartFade(address->layer, {{address->state, FiniteOrZero(normalizedTime)}, seconds, FiniteOrZero(progress)});
}

void Animator::StartFade(int layer, Fade fade) {
    Playback& playback = _layers[layer];
    if (playback.fade) {
        // Asking again for the fade that is under way, as per-frame code does, must not hold it up.
        if (playback.fade->target.state == fade.target.state) return;
        fade.isFromSnapshot = playback.fade->isFromSnapshot || (playback.fade->progress > 0 && !_stance.empty());
        if (fade.isFromSnapshot) playback.snapshot = _stance;
    }
    playback.fade = fade;
}

void Animator::Advance(float seconds, Rig& rig, std::vector<const AnimationClip::Cue*>& cues) {
    for (int layer = 0; layer < layerCount(); ++layer) {
        Playback& playback = _layers[layer];
        RunScripts(layer, playback.current);
        TakeTransition(layer);
        if (playback.fade) RunScripts(layer, playback.fade->target);
    }
    if (!isRunning()) return;
    _stance = rig.rest();
    for (int layer = 0; layer < layerCount(); ++layer) {
        MoveOn(layer, seconds, cues);
        Pose(layer);
    }
    rig.Apply(_stance);
}

void Animator::RunScripts(int layer, Cursor& cursor) {
    if (!std::exchange(cursor.isNew, false)) return;
    const AnimatorStateInfo info = InfoAt(layer, cursor);
    for (const Ref<StateScript>& script : StateAt(layer, cursor).scripts) script->OnStateEnter(*this, info, layer);
}

void Animator::TakeTransition(int layer) {
    const Playback& playback = _layers[layer];
    const int heading = playback.fade ? playback.fade->target.state : playback.current.state;
    const auto holds = [&](const auto& condition) { return condition.HoldsFor(_parameters[condition.parameter]); };
    for (const auto& transition : _controller->layers()[layer].transitions) {
        const bool isFromAny = transition.from == AnimatorController::Transition::AnyState;
        if (!isFromAny && (playback.fade || transition.from != playback.current.state)) continue;
        if (playback.current.passes < transition.exitTime || !std::ranges::all_of(transition.conditions, holds))
            continue;
        // The first that holds decides, even when it is to stay.
        if (!isFromAny || transition.to != heading) StartFade(layer, {{transition.to}, transition.seconds});
        return;
    }
}

void Animator::MoveOn(int layer, float seconds, std::vector<const AnimationClip::Cue*>& cues) {
    const auto advance = [&](Cursor& cursor) {
        const auto& state = StateAt(layer, cursor);
        const double from = std::exchange(cursor.passes, cursor.passes + seconds / state.length());
        if (state.clip) state.clip->CollectCues(from, cursor.passes, cues);
    };
    Playback& playback = _layers[layer];
    advance(playback.current);
    if (!playback.fade) return;
    Fade& fade = *playback.fade;
    advance(fade.target);
    fade.progress = fade.seconds > 0 ? fade.progress + seconds / fade.seconds : 1;
    if (fade.progress < 1) return;
    playback.current = fade.target;
    playback.fade.reset();
}

void Animator::Pose(int layer) {
    const Playback& playback = _layers[layer];
    const float weight = _controller->layers()[layer].weight;
    const auto sample = [&](const Cursor& cursor, Rig::Stance& stance) {
        Rig::Sample(playback.bindings[cursor.state], cursor.passes, stance);
    };
    if (!playback.fade && weight >= 1) return sample(playback.current, _stance);

    const bool isFromSnapshot = playback.fade && playback.fade->isFromSnapshot;
    _layerStance = isFromSnapshot ? playback.snapshot : _stance;
    if (!isFromSnapshot) sample(playback.current, _layerStance);
    if (playback.fade) {
        _fadeStance = _stance;
        sample(playback.fade->target, _fadeStance);
        Rig::Blend(_layerStance, _fadeStance, playback.fade->progress);
    }
    Rig::Blend(_stance, _layerStance, weight);
}

} // namespace Engine
