/*
 * Keeps a transform and its walker in a crowd in step, in both directions. Settle takes a
 * transform that was moved from outside, finds its place on a mesh and puts the walker there;
 * Follow carries the walker's new position back to the transform. Both go by _settledAt, which
 * tells a move made here from one made elsewhere. _slot has a meaning only while _ground is set.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Slower than this, an agent is shuffling and keeps its heading.
constexpr float TurningSpeed = 0.2f;

} // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) {
    fields.Add("speed", &NavAgent::speed);
    fields.Add("acceleration", &NavAgent::acceleration);
    fields.Add("angularSpeed", &NavAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavAgent::stoppingDistance);
    fields.Add("radius", &NavAgent::radius);
    fields.Add("height", &NavAgent::height);
    fields.Add("avoidancePriority", &NavAgent::avoidancePriority);
}

void NavAgent::OnEnable() { Shared<NavWorld>().Add(*this); }

void NavAgent::OnDisable() {
    Shared<NavWorld>().Remove(*this);
    Leave();
    _destination.reset();
}

// The empty _settledAt equals no position, so the next Settle searches again. The destination
// stays, to be taken up on the next mesh.
void NavAgent::Leave() {
    if (_ground) _ground->crowd.Remove(_slot);
    _ground = nullptr;
    _settledAt.reset();
}

void NavAgent::Settle() {
    if (_settledAt == transform().position()) return;
    const auto place = Shared<NavWorld>().FindFooting(transform().position());
    if (!place) {
        Leave();
    } else {
        if (place->ground == _ground) {
            _ground->crowd.Place(_slot, place->point);
        } else {
            Leave();
            // With a full crowd the agent stays without ground, and looks again only once it is
            // moved or unsettled.
            if (const auto slot = place->ground->crowd.Add(place->point, *this)) {
                _ground = place->ground;
                _slot = *slot;
                // The new walker has not been told of an earlier stop.
                SetStopped(_isStopped);
            }
        }
        if (_ground) {
            transform().SetPosition(place->point.position);
            // Place drops the path and a new walker has none, so the way is planned again.
            if (_destination) _ground->crowd.SendTo(_slot, *_destination);
        }
    }
    _settledAt = transform().position();
}

void NavAgent::Follow(float seconds) {
    // A settled agent has both.
    if (!_ground || !_settledAt) return;
    // The squared limit stands for a distance of 0.00001; a smaller drift leaves the transform
    // untouched.
    if (const Vector3 position = _ground->crowd.position(_slot); Math::SqrLength(position - *_settledAt) > 1e-10f) {
        transform().SetPosition(position);
        _settledAt = transform().position();
    }
    const Vector3 heading = Math::Flattened(velocity());
    // At 540 degrees a second, a step of 0.02 seconds turns the agent by 10.8 degrees at most.
    if (angularSpeed > 0 && glm::length(heading) > TurningSpeed) {
        transform().SetRotation(
            Math::RotateTowards(transform().rotation(), Math::LookRotation(heading), angularSpeed * seconds));
    }
}

bool NavAgent::isOnMesh() {
    if (!isRunning()) return false;
    Shared<NavWorld>().CatchUp();
    Settle();
    return _ground != nullptr;
}

bool NavAgent::SetDestination(const Vector3& destination) {
    if (!std::isfinite(Math::SqrLength(destination))) {
        Log::Warning("The agent {} was given a destination that is not finite.", name());
        return false;
    }
    // This may bake and settle first, so _ground and _slot are current for the call below.
    if (!isOnMesh()) {
        Log::Warning("The agent {} cannot set off: it is not on a navigation mesh.", name());
        return false;
    }
    _destination = destination;
    _ground->crowd.SendTo(_slot, destination);
    return true;
}

Vector3 NavAgent::destination() const { return _destination.value_or(transform().position()); }

bool NavAgent::Warp(const Vector3& position) {
    if (!Math::IsFinite(position)) return false;
    // Leaving first makes Settle search even when the position is unchanged.
    Leave();
    _destination.reset();
    transform().SetPosition(position);
    return isOnMesh();
}

void NavAgent::SetStopped(bool isStopped) {
    _isStopped = isStopped;
    if (_ground) _ground->crowd.SetStopped(_slot, isStopped);
}

float NavAgent::remainingDistance() const { return _ground ? _ground->crowd.RemainingDistance(_slot) : 0; }

Vector3 NavAgent::velocity() const { return _ground ? _ground->crowd.velocity(_slot) : Vector3(); }

} // namespace Engine
