/*
 * Plays a list of timed keys to the registered kickers. The script's own key sets both clocks to
 * zero and starts the run; pressing it again starts over. Each phase then offers the entries in
 * its current time window, and the kickers themselves turn down phases they do not use.
 */
#include "behaviours/kickers/kicker_script.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void KickerScript::Timeline::Describe(Fields<Timeline>& fields) {
    fields.Add("time", &Timeline::time);
    fields.Add("key", &Timeline::key);
}

void KickerScript::Describe(Fields<KickerScript>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_timelines", &KickerScript::_timelines);
    fields.Method("Sort", &KickerScript::Sort);
}

// Playback scans the whole list and needs no order; sorting decides only which of several entries
// in one window goes first.
void KickerScript::Sort() { std::ranges::stable_sort(_timelines, {}, &Timeline::time); }

void KickerScript::TryEmulateAll(Key key, UpdateType updateType) {
    // A kicker may destroy others, or itself, as it acts.
    const std::vector<Ref<KeyDownKicker>> kickers = _kickers();
    for (const Ref<KeyDownKicker>& kicker : kickers) {
        if (kicker) kicker->TryEmulateKey(key, updateType);
    }
}

void KickerScript::OnPressKey() {
    _time = 0;
    _fixedTime = 0;
    _isRun = true;
}

void KickerScript::OnUpdate() {
    if (_runUpdate()) ProcessKeyDown();
    if (_isRun) EmulateWindow(_time, Time::deltaTime(), UpdateType::Update);
}

void KickerScript::OnLateUpdate() {
    if (_runLateUpdate()) ProcessKeyDown();
    if (!_isRun) return;
    EmulateWindow(_time, Time::deltaTime(), UpdateType::LateUpdate);
    // Advanced after the scan and not in Update, since both frame phases read this clock. The
    // physics step keeps its own.
    _time += Time::deltaTime();
}

void KickerScript::OnFixedUpdate() {
    if (_runFixedUpdate()) ProcessKeyDown();
    if (!_isRun) return;
    EmulateWindow(_fixedTime, Time::fixedDeltaTime, UpdateType::FixedUpdate);
    _fixedTime += Time::fixedDeltaTime;
}

void KickerScript::EmulateWindow(float from, float length, UpdateType updateType) const {
    for (const Timeline& entry : _timelines) {
        // The end is left out so that no entry falls in two neighbouring windows: from 1 with
        // length 0.5, an entry at 1 fires now and one at 1.5 in the next window.
        if (entry.time >= from && entry.time < from + length) TryEmulateAll(entry.key, updateType);
    }
}

} // namespace Quillmoor
