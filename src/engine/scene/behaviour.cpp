#include "engine/scene/behaviour.h"

#include "engine/core/shared.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace Engine {

RoutineHandle Behaviour::Run(Routine routine) { return Shared<RoutineRunner>().Start(*this, std::move(routine)); }

void Behaviour::Forgo(Phase phase) {
    Shared<World>().schedule().Discharge(*this, phase);
    _places[static_cast<size_t>(phase)] = Forgone;
}

void Behaviour::OnRunningChanged() {
    Schedule& schedule = Shared<World>().schedule();
    isRunning() ? schedule.Enlist(*this) : schedule.Discharge(*this);
}

} // namespace Engine
