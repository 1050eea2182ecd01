#pragma once

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Runs routines for code that has no behaviour to run them on. Its object is made on first use and outlasts scenes.
class RoutineStarter final : public Engine::Behaviour {
public:
    static Engine::RoutineHandle Start(Engine::Routine routine);
    /// Starting a routine uses it up: from then on it is known by its handle.
    static void Stop(const Engine::RoutineHandle& routine) { routine.Stop(); }
};

} // namespace Quillmoor
