#include "engine/scene/behaviour.h"

#include <utility>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace Engine {

RoutineHandle Behaviour::Run(Routine routine) { return Shared<RoutineRunner>().Start(*this, std::move(routine)); }

namespace {

/// Per class, by the index of its type (a fact about the code, so it outlives a relaunch of the engine): bit 0 set when
/// it ignores trigger stays, bit 1 collision stays.
std::vector<std::uint8_t> deafness;
std::uint64_t deafnessVersion = 0;

std::uint8_t BitOf(Behaviour::Stay stay) { return stay == Behaviour::Stay::Trigger ? 1 : 2; }

} // namespace

bool Behaviour::MayHear(Stay stay) const {
    const size_t index = type().index;
    return index >= deafness.size() || (deafness[index] & BitOf(stay)) == 0;
}

std::uint64_t Behaviour::hearingVersion() { return deafnessVersion; }

void Behaviour::NoteNewComponent() { ++deafnessVersion; }

void Behaviour::Ignore(Stay stay) const {
    const size_t index = type().index;
    if (index >= deafness.size()) deafness.resize(index + 1);
    if ((std::exchange(deafness[index], deafness[index] | BitOf(stay)) & BitOf(stay)) == 0) ++deafnessVersion;
}

void Behaviour::Forgo(Phase phase) {
    Shared<World>().schedule().Discharge(*this, phase);
    _places[static_cast<size_t>(phase)] = Forgone;
}

void Behaviour::OnRunningChanged() {
    Schedule& schedule = Shared<World>().schedule();
    isRunning() ? schedule.Enlist(*this) : schedule.Discharge(*this);
}

} // namespace Engine
