/*
 * Keeps volumes and actors in line with their colliders and bodies. Changes are gathered first:
 * Refile and MarkStale list a volume as stale, WakeSoon lists an actor as nudged, and Refresh
 * later reads the geometry, updates the index, asks for a contact review and wakes actors. The
 * flags isStale, isNudged and isAwake mirror membership of their lists, so flag and list have to
 * change together.
 */
#include "engine/physics/world/physics_world.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : _settings(PhysicsSettings::Current()) {
    Runtime::Current().At(FrameStep::BeforePhysics, [this] { ShowSmoothed(1); });
    Runtime::Current().At(FrameStep::Simulation, [this] { Step(); });
    Runtime::Current().At(FrameStep::AfterPhysics, [this] {
        // The share of a fixed step gone by since the last one: time 1.03, fixed time 1.02 and a
        // step of 0.02 give 0.5.
        ShowSmoothed(static_cast<float>(Time::time() - Time::fixedTime()) / Time::fixedDeltaTime);
    });
}

const Vector3& PhysicsWorld::gravity() const { return _settings.gravity; }

void PhysicsWorld::Add(Volume& volume) {
    // Set before Refile, because MarkStale ignores a volume that is not in the world.
    volume.isInWorld = true;
    Refile(volume);
}

void PhysicsWorld::Remove(Volume& volume) {
    if (!std::exchange(volume.isInWorld, false)) return;
    if (std::exchange(volume.isStale, false)) std::erase(_stale, &volume);
    if (volume.isScenery()) onSceneryChanged(volume.collider, volume.shape.bounds());
    // Has to come before the contacts are forgotten, which empties the touches it walks. Bind
    // comes after that, so it finds no touches and leaves the hearing version alone.
    WakeTouching(volume);
    _contacts.Forget(volume);
    _simulation.Forget(volume);
    _index.Remove(volume);
    Bind(volume, nullptr);
    volume.shape.Set({});
}

void PhysicsWorld::MarkStale(Volume& volume) {
    if (volume.isInWorld && !std::exchange(volume.isStale, true)) _stale.push_back(&volume);
}

void PhysicsWorld::Refile(Volume& volume) {
    volume.isRefiled = true;
    MarkStale(volume);
}

void PhysicsWorld::Bind(Volume& volume, Actor* actor) {
    if (volume.actor == actor) return;
    // Its contacts now tell another body's behaviours, which may listen where the old ones did not.
    if (!volume.touches.empty()) Behaviour::NoteNewComponent();
    if (volume.actor) std::erase(volume.actor->volumes, &volume);
    volume.actor = actor;
    if (actor) actor->volumes.push_back(&volume);
}

void PhysicsWorld::Add(Actor& actor) {
    actor.isInWorld = true;
    if (actor.isDynamic()) Wake(actor);
}

void PhysicsWorld::Remove(Actor& actor) {
    PutToSleep(actor);
    actor.isInWorld = false;
    if (!actor.joined.empty()) UntieActors();
    while (!actor.volumes.empty()) {
        Volume& volume = *actor.volumes.back();
        // Nothing is known of it until it is read again, by when it has most likely left too.
        _simulation.Forget(volume);
        volume.shape.Set({});
        // Takes the volume off actor.volumes, which is what ends the loop. The volume stays in the
        // world, and the next Refresh looks up its body anew.
        Bind(volume, nullptr);
        Refile(volume);
    }
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
    std::erase(_joints, &joint);
    UntieActors();
}

void PhysicsWorld::Wake(Actor& actor) {
    // An actor outside the world is turned away before its flag is touched, and one already awake
    // keeps its restSeconds.
    if (!actor.isInWorld || std::exchange(actor.isAwake, true)) return;
    actor.restSeconds = 0;
    actor.ResetPose();
    actor.depth = 0;
    // Counts the transforms above the body, so one with a parent and a grandparent has depth 2.
    for (auto above = actor.body.transform().parent(); above; above = above->parent()) ++actor.depth;
    _awake.push_back(&actor);
}

void PhysicsWorld::WakeSoon(Actor& actor) {
    if (!std::exchange(actor.isNudged, true)) _nudged.push_back(&actor);
}

void PhysicsWorld::PutToSleep(Actor& actor) {
    actor.StopDead();
    // Done for sleeping actors too, or a pending nudge would wake the actor again at the next
    // Refresh.
    if (std::exchange(actor.isNudged, false)) std::erase(_nudged, &actor);
    if (!actor.isAwake) return;
    if (actor.body.isSmoothed) {
        actor.FollowTransform();
        actor.Show(actor.pose);
    }
    actor.isAwake = false;
    std::erase(_awake, &actor);
    _simulation.Forget(actor);
}

void PhysicsWorld::WakeTouching(const Volume& volume) {
    if (volume.isTrigger) return;
    for (const Volume* other : volume.touches) {
        if (!other->isTrigger && other->isDynamic()) Wake(*other->actor);
    }
}

void PhysicsWorld::Refresh() {
    // Nothing called from this loop may mark a volume stale, as that would append to the list
    // being walked.
    for (Volume* volume : _stale) Refresh(*volume);
    _stale.clear();
    for (Actor* actor : _nudged) {
        actor->isNudged = false;
        Wake(*actor);
    }
    _nudged.clear();
}

void PhysicsWorld::Refresh(Volume& volume) {
    volume.isStale = false;
    const Collider& collider = volume.collider;
    const CollisionGeometry geometry = collider.WorldGeometry();
    const bool isRefiled = std::exchange(volume.isRefiled, false);
    const bool isResized = volume.shape.IsResizedBy(geometry);
    if (!isRefiled && !isResized && geometry.pose == volume.shape.pose()) return;

    // Listeners hear of the old bounds here and of the new ones at the end, so both the place left
    // and the place taken are reported.
    if (volume.isScenery()) onSceneryChanged(collider, volume.shape.bounds());
    if (isRefiled || isResized) _simulation.Forget(volume);
    if (isRefiled) {
        const Ref<Body> body = collider.body();
        Bind(volume, body ? &body->actor() : nullptr);
        // Forget has run once with the old actor bound and now runs with the new one.
        _simulation.Forget(volume);
        volume.isTrigger = collider.isTrigger();
        volume.layerBit = 1u << collider.gameObject().layer();
        volume.meets = _settings.LayersMeeting(collider.gameObject().layer()).bits;
    } else if (isResized) {
        // A refiled volume does not count as resized, so Mover sees it as a newcomer but not as
        // growing.
        volume.resizedStep = _step;
    }
    volume.shape.Set(geometry);
    volume.changedStep = _step;
    // The index and the review follow shape.Set, so that they work from the new geometry.
    _index.Update(volume);
    _contacts.Review(volume);
    if (volume.isScenery()) onSceneryChanged(collider, volume.shape.bounds());
    // A mere move does not wake the volume's own actor.
    if ((isRefiled || isResized) && volume.isDynamic()) Wake(*volume.actor);
}

std::span<Volume* const> PhysicsWorld::Find(const Bounds& box, std::uint32_t layers) {
    // Brings in changes made since the last refresh, so that the answer reflects them.
    Refresh();
    return _index.Find(box, layers);
}

} // namespace Engine
