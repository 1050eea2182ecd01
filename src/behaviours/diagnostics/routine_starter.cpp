/*
 * Keeps one host behaviour in shared storage and runs each routine given to Start on it, making a
 * new host object whenever the stored reference reads empty.
 */
#include "behaviours/diagnostics/routine_starter.h"

#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"

namespace Quillmoor {
using namespace Engine;

namespace {

struct Host {
    Ref<RoutineStarter> instance;
};

} // namespace

RoutineHandle RoutineStarter::Start(Routine routine) {
    Ref<RoutineStarter>& instance = Shared<Host>().instance;
    if (!instance) {
        instance = SceneObject::Create("RoutineStarter")->Add<RoutineStarter>();
        Scenes::KeepAcrossLoads(instance->gameObject());
    }
    return instance->Run(std::move(routine));
}

} // namespace Quillmoor
