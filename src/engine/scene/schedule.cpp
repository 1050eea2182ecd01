/*
 * Keeps the lists of behaviours to call in each phase and runs them. A new behaviour waits in a
 * separate list until `StartNew` marks it started and enlists it for every phase. Each behaviour
 * stores its own place in each list, so leaving needs no search: it blanks the entry, and the next
 * pass closes the gaps.
 */
#include "engine/scene/schedule.h"

#include <utility>

namespace Engine {

void Schedule::Enlist(Behaviour& behaviour) {
    if (!behaviour._isStarted) {
        _unstarted.emplace_back(behaviour);
        return;
    }
    for (size_t phase = 0; phase < PhaseCount; ++phase) {
        // A behaviour that is already listed keeps its place, so it is not called twice in a pass.
        if (behaviour._places[phase] != Behaviour::Unlisted) continue;
        behaviour._places[phase] = static_cast<int>(_lists[phase].behaviours.size());
        _lists[phase].behaviours.push_back(&behaviour);
    }
}

void Schedule::Discharge(Behaviour& behaviour) {
    for (size_t phase = 0; phase < PhaseCount; ++phase) Discharge(behaviour, static_cast<Phase>(phase));
}

void Schedule::Discharge(Behaviour& behaviour, Phase phase) {
    int& place = behaviour._places[static_cast<size_t>(phase)];
    if (place < 0) return;
    List& list = _lists[static_cast<size_t>(phase)];
    list.behaviours[static_cast<size_t>(std::exchange(place, Behaviour::Unlisted))] = nullptr;
    list.hasGaps = true;
}

void Schedule::StartNew() {
    // By index: what a start call enables starts in the same frame.
    for (size_t i = 0; i < _unstarted.size(); ++i) { // NOLINT(modernize-loop-convert)
        Behaviour* behaviour = _unstarted[i].get();
        // The flag is set only if the behaviour is running. One that was queued twice is skipped
        // the second time, because the flag is then already true.
        if (!behaviour || !behaviour->isRunning() || std::exchange(behaviour->_isStarted, true)) continue;
        // Enlisted before the call, so that a behaviour disabled by its own `OnStart` is there to
        // be discharged.
        Enlist(*behaviour);
        Guard([&] { behaviour->OnStart(); });
    }
    _unstarted.clear();
}

void Schedule::Run(Phase phase) {
    switch (phase) {
        case Phase::Update: return Pass<&Behaviour::OnUpdate>(phase);
        case Phase::LateUpdate: return Pass<&Behaviour::OnLateUpdate>(phase);
        case Phase::FixedUpdate: return Pass<&Behaviour::OnFixedUpdate>(phase);
    }
}

template <void (Behaviour::*Call)()>
void Schedule::Pass(Phase phase) {
    auto& [behaviours, hasGaps] = _lists[static_cast<size_t>(phase)];
    if (std::exchange(hasGaps, false)) {
        std::erase(behaviours, nullptr);
        int place = 0;
        // Closing gaps shifts entries, so the stored places must follow: A, gap, C becomes A at 0
        // and C at 1.
        for (Behaviour* behaviour : behaviours) behaviour->_places[static_cast<size_t>(phase)] = place++;
    }
    for (size_t i = 0, count = behaviours.size(); i < count; ++i) {
        // An entry blanked by an earlier call in this pass is skipped; the others keep their
        // places until the next pass.
        if (Behaviour* behaviour = behaviours[i]) Guard([behaviour] { (behaviour->*Call)(); });
    }
}

} // namespace Engine
