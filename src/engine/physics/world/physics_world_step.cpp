/*
 * Takes the awake bodies through one fixed step, and shows the smoothed ones between two steps. A
 * step applies the requested moves, ties the joints, wakes what the moving bodies may hit, runs
 * the solver, looks for contacts and then decides who sleeps. The stages hand their results on
 * through members such as `_awake`, `_links` and `_simulated`, so their order matters. A changed
 * pose is first shown on the transform, and the shapes follow with a refresh; a query made before
 * that would find the old place.
 */
#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/world/physics_world.h"

namespace Engine {
namespace {

/// A body that stays within this distance and angle for this long falls asleep, however it trembles.
constexpr float RestDistance = 0.03f;
constexpr float RestDegrees = 8;
constexpr float SleepSeconds = 0.4f;
/// To anything slower a sleeper is immovable, or the settling of a pile would never let any of it sleep.
constexpr float WakingSpeed = 1;

} // namespace

// The second refresh brings the shapes to where the solver left the bodies, before contacts are
// looked for. Contacts are delivered last, when sleep and the step count are settled.
void PhysicsWorld::Step() {
    const float seconds = Time::fixedDeltaTime;
    Refresh();
    MakeMoves();
    FindLinks();
    WakeNeighbours(seconds);
    Simulate(seconds);
    Refresh();
    _contacts.Update(_index, _step);
    Settle(seconds);
    ++_step;
    _contacts.Deliver();
}

// `previous` is taken before any move, so that the comparison at the end tells whether this stage
// moved the body. The first walk runs backwards, as PutToSleep may take the current entry out of
// `_awake`.
void PhysicsWorld::MakeMoves() {
    for (auto i = std::ssize(_awake) - 1; i >= 0; --i) {
        Actor& actor = *_awake[i];
        actor.FollowTransform();
        actor.previous = actor.pose;
        if (!actor.pose.isFinite()) PutToSleep(actor);
    }
    // A refresh may wake more.
    for (size_t i = 0; i < _awake.size(); ++i) {
        Actor& actor = *_awake[i];
        const auto position = std::exchange(actor.requests.position, {});
        if (const auto rotation = std::exchange(actor.requests.rotation, {})) {
            // The turn is shown and refreshed at once, so that the push below is found with the
            // turned shape.
            actor.pose.rotation = *rotation;
            actor.Show(actor.pose);
            Refresh();
        }
        if (actor.isDynamic()) {
            const Vector3 push = _mover.PushClear(actor, _step);
            // A body that must be pushed clear does not slide in this step. Its request is already
            // taken out, so it is dropped.
            const bool slides = position && push == Vector3();
            actor.pose.position += slides ? _mover.Slide(actor, *position - actor.pose.position, _step) : push;
        } else if (position) {
            actor.pose.position = *position;
        }
        if (actor.pose == actor.previous) continue;
        // A rest time of zero counts as stirring in FindLinks, and the flag makes Settle start the
        // rest anew.
        actor.isDriven = true;
        actor.restSeconds = 0;
        actor.Show(actor.pose);
        Refresh();
    }
}

void PhysicsWorld::UntieActors() {
    for (const auto& [joint, ends] : _links) {
        ends.own->actor().joined.clear();
        if (ends.connected) ends.connected->actor().joined.clear();
    }
    _links.clear();
}

void PhysicsWorld::FindLinks() {
    UntieActors();
    for (CharacterJoint* joint : _joints) {
        const auto ends = joint->FindEnds();
        if (!ends) continue;
        _links.push_back({joint, *ends});
        Actor& own = ends->own->actor();
        Actor* connected = ends->connected ? &ends->connected->actor() : nullptr;
        // A joint without a second body adds a null: `joined` is then not empty, and Simulate
        // leaves out the flight limit.
        own.joined.push_back(connected);
        if (connected) connected->joined.push_back(&own);

        const auto isStirring = [](const Actor* end) { return end && end->isAwake && end->restSeconds == 0; };
        const bool isStrained = glm::distance(ends->ownFrame.position, ends->connectedFrame.position) > RestDistance;
        if (!isStrained && !isStirring(&own) && !isStirring(connected)) continue;
        for (Actor* end : {&own, connected}) {
            if (!end || !end->isDynamic() || end->isAwake) continue;
            Wake(*end);
            // Being woken is no stirring, or two ends would wake each other for ever.
            end->restSeconds = Time::fixedDeltaTime;
        }
    }
}

// Walks by index because Wake may lengthen `_awake`. A body added here is visited in its turn and
// may wake others in the same step.
void PhysicsWorld::WakeNeighbours(float seconds) {
    for (size_t i = 0; i < _awake.size(); ++i) {
        const Actor& actor = *_awake[i];
        if (!actor.disturbs()) continue;
        for (const Volume* own : actor.volumes) {
            if (!own->isSolid()) continue;
            for (const Volume* other : _index.Find(ReachOf(*own, seconds), own->meets)) {
                if (other->isDynamic() && !other->actor->isAwake && own->Blocks(*other)) Wake(*other->actor);
            }
        }
    }
}

void PhysicsWorld::Simulate(float seconds) {
    // Parents are posed before their children, whom they would otherwise carry off.
    if (!std::ranges::is_sorted(_awake, {}, &Actor::depth)) std::ranges::stable_sort(_awake, {}, &Actor::depth);
    _simulated.clear();
    _flightStarts.clear();
    for (Actor* actor : _awake) {
        if (!actor->isDynamic() || !actor->pose.isFinite()) continue;
        _simulated.push_back(actor);
        _flightStarts.push_back(actor->pose.position);
    }
    _simulation.Step(_simulated, _links, _index, gravity(), seconds);

    for (size_t i = 0; i < _simulated.size(); ++i) {
        Actor& actor = *_simulated[i];
        // A result that is not finite is thrown away with the rigid body that gave it, which is
        // built afresh when next loaded.
        if (!actor.pose.isFinite()) {
            actor.pose = actor.previous;
            actor.StopDead();
            _simulation.Forget(actor);
        } else if (actor.joined.empty()) {
            actor.pose.position = _flightStarts[i] + _mover.LimitFlight(actor, actor.pose.position - _flightStarts[i]);
        }
        actor.isFast = glm::length(actor.velocity) > WakingSpeed;
        actor.Show(actor.pose);
        for (Volume* volume : actor.volumes) _contacts.Review(*volume);
    }
}

// Drift is measured from `restPose`, not from the last step, so slow creep adds up: at 0.01 a
// step, the fourth step passes 0.03 and restarts the clock. The disturbed are woken after the
// walk, which could otherwise send them back to sleep.
void PhysicsWorld::Settle(float seconds) {
    for (auto i = std::ssize(_awake) - 1; i >= 0; --i) {
        Actor& actor = *_awake[i];
        actor.restSeconds += seconds;
        if (std::exchange(actor.isDriven, false) ||
            glm::distance(actor.pose.position, actor.restPose.position) > RestDistance ||
            Math::Angle(actor.pose.rotation, actor.restPose.rotation) > RestDegrees) {
            actor.restPose = actor.pose;
            actor.restSeconds = 0;
        }
        if (actor.restSeconds > SleepSeconds) PutToSleep(actor);
    }
    for (Actor* actor : _contacts.disturbed()) Wake(*actor);
}

void PhysicsWorld::ShowSmoothed(float progress) {
    for (Actor* actor : _awake) {
        if (!actor->body.isSmoothed) continue;
        actor->FollowTransform();
        const Pose& from = actor->previous;
        const Pose& to = actor->pose;
        // Halfway between x = 0 and x = 2 the transform shows 1, while `pose` keeps the step's
        // result.
        actor->Show(progress >= 1 || from == to ? to
                                                : Pose{Math::Lerp(from.position, to.position, progress),
                                                       Math::Lerp(from.rotation, to.rotation, progress)});
    }
}

} // namespace Engine
