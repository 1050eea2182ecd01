/*
 * Samples an object's local transform over time and plays it back by blending. The manager passes
 * each call on to its living recorders: `Record` appends a sample, `StartPlay` rewinds, and `Play`
 * looks up the time, applies the result and keeps the index found as the starting point for the
 * next lookup. The lookup relies on samples sorted by time and `Record` does not check this, so
 * times must not go backwards unless the history is cleared first.
 */
#include "behaviours/recording/transform_recorder.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics2d/body_2d.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void TransformRecorder::Param::Describe(Fields<Param>& fields) {
    fields.Add("time", &Param::time);
    fields.Add("position", &Param::position);
    fields.Add("rotation", &Param::rotation);
    fields.Add("scale", &Param::scale);
}

TransformRecorder::Param TransformRecorder::Param::Lerp(const Param& from, const Param& to, float normalized) {
    const float t = Math::Clamp01(normalized);
    // Time is blended with the rest, so the result is a whole sample: a quarter of the way from
    // time 2 to time 4 it reads 2.5.
    return {Math::Lerp(from.time, to.time, t), glm::mix(from.position, to.position, t),
            Math::Lerp(from.rotation, to.rotation, t), glm::mix(from.scale, to.scale, t)};
}

int TransformRecorder::Manager::FindRecorders(const Transform& root, bool includeInactive) {
    int added = 0;
    for (const Ref<TransformRecorder>& recorder :
         root.FindAllInChildren<TransformRecorder>(includeInactive ? Include::Inactive : Include::Active)) {
        if (AddRecorder(*recorder)) ++added;
    }
    return added;
}

namespace {

/// The recorders that still exist; a destroyed one is passed over.
template <class Call>
void ForEachLive(const HashSetList<Ref<TransformRecorder>>& recorders, Call call) {
    // Walks a copy, so a call that adds or removes recorders, as a play listener might, cannot
    // upset the loop. Each reference is tested at its turn, which also skips a recorder destroyed
    // earlier in the same pass.
    for (const Ref<TransformRecorder>& recorder : std::vector(recorders.begin(), recorders.end())) {
        if (recorder) call(*recorder);
    }
}

} // namespace

void TransformRecorder::Manager::Record(float time) {
    ForEachLive(_recorders, [&](TransformRecorder& each) { each.Record(time); });
}

void TransformRecorder::Manager::StartPlay(bool forceMode) {
    ForEachLive(_recorders, [&](TransformRecorder& each) { each.StartPlay(forceMode); });
}

void TransformRecorder::Manager::Play(float time) {
    ForEachLive(_recorders, [&](TransformRecorder& each) { each.Play(time); });
}

void TransformRecorder::Manager::ClearHistory() {
    ForEachLive(_recorders, [](TransformRecorder& each) { each.Clear(); });
}

void TransformRecorder::Describe(Fields<TransformRecorder>&) {}

std::vector<Ref<TransformRecorder>> TransformRecorder::AddRecorderSelfAndChildren(Transform& transform) {
    std::vector<Ref<TransformRecorder>> added{transform.gameObject().Add<TransformRecorder>()};
    for (const Ref<Transform>& each : transform.FindAllInChildren<Transform>(Include::Active)) {
        added.push_back(each->gameObject().Add<TransformRecorder>());
    }
    return added;
}

void TransformRecorder::Record(float time) {
    const Transform& own = transform();
    // Local values leave out the parent's motion, so a replay follows wherever the parent is then.
    _history.push_back({time, own.localPosition(), own.localRotation(), own.localScale()});
}

void TransformRecorder::Clear() {
    _history.clear();
    _lastPlayIndex = 0;
}

void TransformRecorder::StartPlay(bool forceMode) {
    _lastPlayIndex = 0;
    if (!forceMode) return;
    // Stops what else could write to the transform and fight with `Play`. Each component is
    // optional. The listeners come last, when the others have been stopped.
    if (const auto body = Find<Body>()) body->SetKinematic(true);
    if (const auto body = Find<Body2D>()) body->SetKinematic(true);
    if (const auto animator = Find<Animator>()) animator->SetEnabled(false);
    if (const auto animation = Find<ClipPlayer>()) animation->SetEnabled(false);
    if (const auto agent = Find<NavAgent>()) agent->SetEnabled(false);
    for (const Ref<IPlayEvent>& listener : FindAll<IPlayEvent>()) listener->StartPlay();
}

void TransformRecorder::Play(float time) {
    const Lookup lookup = TryGetParam(time, _lastPlayIndex);
    // Stored even when the time lay outside the samples. The index may then be -1 or the sample
    // count, which the next lookup clamps.
    _lastPlayIndex = lookup.index;
    // With no samples the lookup holds a default sample, and applying it would throw the object to
    // its local origin.
    if (!_history.empty()) Apply(lookup.param);
}

void TransformRecorder::Apply(const Param& param) {
    transform().SetLocalPosition(param.position);
    transform().SetLocalRotation(param.rotation);
    transform().SetLocalScale(param.scale);
}

TransformRecorder::Lookup TransformRecorder::TryGetParam(float time, int index) const {
    const int count = static_cast<int>(_history.size());
    if (count == 0) return {};
    if (time < _history.front().time) return {false, _history.front(), 0};
    if (time > _history.back().time) return {false, _history.back(), count};

    // The index is just a hint for where to begin, so a stale one costs steps, not correctness.
    int at = std::clamp(index, 0, count - 1);
    if (_history[at].time > time) {
        // Time went back since the last lookup. The hint is at least 1 here, because a time before
        // the first sample has returned already, so the first step cannot leave the list.
        do {
            --at;
        } while (at > 1 && !(_history[at].time < time));
    }
    // Starts at 1 because each step looks at the sample before it. With samples at 0, 1 and 2,
    // time 1.5 and hint 0, it passes sample 1, stops at sample 2 and blends the two by 0.5. It
    // returns index 1, so steady forward play needs few steps.
    for (int i = std::max(at, 1); i < count; ++i) {
        if (_history[i].time < time) continue;
        const Param& previous = _history[i - 1];
        const Param& next = _history[i];
        const float span = next.time - previous.time;
        // Two samples may share one time. The earlier is taken then, instead of dividing by zero.
        const float share = span == 0 ? 0 : (time - previous.time) / span;
        return {true, Param::Lerp(previous, next, share), i - 1};
    }
    // A single sample is the whole recording.
    return {true, _history.back(), count - 1};
}

} // namespace Quillmoor
