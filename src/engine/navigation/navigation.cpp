#include "engine/navigation/navigation.h"

#include "engine/core/shared.h"
#include "engine/navigation/nav_world.h"

namespace Engine::Navigation {

std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) {
    NavWorld& world = Shared<NavWorld>();
    world.CatchUp();
    const auto places = world.PlacesNear(position, maxDistance);
    return places.empty() ? std::nullopt : std::optional(places.front().point.position);
}

} // namespace Engine::Navigation
