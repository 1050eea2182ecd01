/*
 * Reports a transform that others move to the crowd of the mesh it stands on. Follow runs before
 * the crowd's step, finds a mesh when _lastPosition is empty, and derives the velocity from the
 * distance moved since the last call.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/transform.h"

namespace Engine {

void NavObstacle::Describe(Fields<NavObstacle>& fields) {
    fields.Add("radius", &NavObstacle::radius);
    fields.Add("height", &NavObstacle::height);
}

void NavObstacle::OnEnable() { Shared<NavWorld>().Add(*this); }

void NavObstacle::OnDisable() {
    Shared<NavWorld>().Remove(*this);
    Leave();
}

void NavObstacle::Leave() {
    if (_ground) _ground->crowd.Remove(_slot);
    _ground = nullptr;
    _lastPosition.reset();
}

void NavObstacle::Follow(float seconds) {
    const Vector3 position = transform().position();
    if (!_lastPosition) {
        Leave();
        const auto place = Shared<NavWorld>().FindFooting(position);
        // _lastPosition is still empty here, so the search is repeated at the next step.
        if (!place) return;
        _gait.speed = 0;
        if (const auto slot = place->ground->crowd.AddObstacle(place->point, _gait)) {
            _ground = place->ground;
            _slot = *slot;
        }
        _lastPosition = position;
    }
    if (!_ground) return;
    // The crowd reads this gait at every step, so changed sizes reach it through the member.
    _gait.radius = radius;
    _gait.height = height;
    // Moving 0.1 in 0.02 seconds gives 5 a second; just after a search it gives zero.
    const Vector3 velocity = seconds > 0 ? Math::Flattened(position - *_lastPosition) / seconds : Vector3();
    _ground->crowd.MoveObstacle(_slot, position, velocity);
    _lastPosition = position;
}

} // namespace Engine
