/*
 * Gives scene objects a rigid body by driving an Actor in the shared PhysicsWorld. Setters for
 * position and rotation act at once on the transform and the actor, while moves and pushes are
 * gathered in the actor's `requests` for the simulation to use. Input passes through Check, so
 * that a value that is not finite is logged and ignored. Most requests need the actor to be in the
 * world, which holds between OnEnable and OnDisable.
 */
#include "engine/physics/body.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// For the other modes a push changes speed by the same amount whatever the mass.
bool HeedsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

/// What the push adds up to over the next step.
Vector3 OverStep(const Vector3& push, ForceMode mode) {
    // Force and Acceleration are rates, so a step of 0.02 seconds turns 10 into 0.2. The other
    // modes are already totals.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::fixedDeltaTime : push;
}

} // namespace

void Body::Axes::Describe(Fields<Axes>& fields) {
    fields.Add("x", &Axes::x);
    fields.Add("y", &Axes::y);
    fields.Add("z", &Axes::z);
}

void Body::Describe(Fields<Body>& fields) {
    fields.Add("mass", &Body::mass);
    fields.Add("drag", &Body::drag);
    fields.Add("angularDrag", &Body::angularDrag);
    fields.Add("maxAngularVelocity", &Body::maxAngularVelocity);
    fields.Add("useGravity", &Body::useGravity);
    fields.Add("isKinematic", &Body::_isKinematic);
    fields.Add("isSmoothed", &Body::isSmoothed);
    fields.Add("freezePosition", &Body::freezePosition);
    fields.Add("freezeRotation", &Body::freezeRotation);
}

Body::Body() : _actor(std::make_unique<Actor>(*this)) {}

Body::~Body() = default;

void Body::OnEnable() {
    WatchTransform();
    PhysicsWorld& world = Shared<PhysicsWorld>();
    world.Add(*_actor);
    // Colliders below may now have this as their nearest enabled body, so they are filed anew,
    // after the actor has joined.
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>()) world.Refile(collider->volume());
}

void Body::OnDisable() { Shared<PhysicsWorld>().Remove(*_actor); }

void Body::OnMoved() {
    // Moving the transform of a sleeping body wakes it, since it may no longer be at rest in its
    // new place.
    if (!_isKinematic && _actor->isInWorld && !_actor->isAwake) Shared<PhysicsWorld>().WakeSoon(*_actor);
}

void Body::Wake() {
    if (_actor->isInWorld) Shared<PhysicsWorld>().Wake(*_actor);
}

bool Body::Check(const Vector3& value) const {
    // One test covers all three components, as NaN or infinity in any of them survives the sum of
    // squares. It also turns down finite values whose square overflows a float, such as 1e20.
    if (std::isfinite(Math::SqrLength(value))) return true;
    Log::Warning("The body of {} was given a value that is not finite.", name());
    return false;
}

bool Body::Check(const Quaternion& value) const {
    // The reciprocal catches the zero quaternion, whose length is finite but which cannot be
    // normalized: 1 / 0 is infinite.
    return Check(Vector3(glm::length(value), 1 / glm::length(value), 0));
}

void Body::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    // Outside the world the flag alone is enough; there is nothing to refile, wake or put to
    // sleep.
    if (!_actor->isInWorld) return;
    PhysicsWorld& world = Shared<PhysicsWorld>();
    for (Volume* volume : _actor->volumes) world.Refile(*volume);
    if (isKinematic) {
        world.PutToSleep(*_actor);
    } else {
        world.Wake(*_actor);
    }
}

Vector3 Body::position() const { return _actor->TruePose().position; }

Quaternion Body::rotation() const { return _actor->TruePose().rotation; }

void Body::SetPosition(const Vector3& position) {
    if (!Check(position)) return;
    transform().SetPosition(position);
    // Writing the previous pose too makes this a jump, with no motion between the two. A pending
    // MovePosition is dropped, or it would pull the body away again.
    _actor->pose.position = _actor->previous.position = position;
    _actor->requests.position.reset();
}

void Body::SetRotation(const Quaternion& rotation) {
    if (!Check(rotation)) return;
    _actor->pose.rotation = _actor->previous.rotation = glm::normalize(rotation);
    transform().SetRotation(_actor->pose.rotation);
    _actor->requests.rotation.reset();
}

void Body::MovePosition(const Vector3& position) {
    // A sleeping body that is told to stay where it is sleeps on, so calling this every step costs
    // nothing at rest.
    if (!Check(position) || !_actor->isInWorld || (isSleeping() && position == this->position())) return;
    Wake();
    _actor->FollowTransform();
    _actor->requests.position = position;
}

void Body::MoveRotation(const Quaternion& rotation) {
    if (!Check(rotation) || !_actor->isInWorld) return;
    Wake();
    _actor->FollowTransform();
    _actor->requests.rotation = glm::normalize(rotation);
}

Vector3 Body::velocity() const { return _actor->velocity; }

Vector3 Body::angularVelocity() const { return _actor->angularVelocity; }

void Body::SetVelocity(const Vector3& velocity) {
    if (_isKinematic || !Check(velocity)) return;
    _actor->velocity = velocity;
    // Called only for its side effects. A velocity of zero is stored but does not wake the body.
    TakesPush(velocity);
}

// The gate for every push: it returns whether the push counts, and if so wakes the body and
// restarts its count of restful seconds. A zero push is refused, so it cannot keep a body awake.
bool Body::TakesPush(const Vector3& push) {
    if (!Check(push) || _isKinematic || !_actor->isInWorld || push == Vector3()) return false;
    Wake();
    _actor->restSeconds = 0;
    _actor->isDriven = true;
    return true;
}

// With a mass of 2 and a step of 0.02, a push of 10 adds 0.1 to the velocity as Force, 0.2 as
// Acceleration and 5 as Impulse.
void Body::AddForce(const Vector3& force, ForceMode mode) {
    if (TakesPush(force))
        _actor->requests.velocityChange += OverStep(force, mode) / (HeedsMass(mode) ? _actor->mass() : 1);
}

void Body::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    // The position is checked first, because TakesPush already wakes the body.
    if (!Check(position) || !TakesPush(force)) return;
    // Modes that ignore mass are multiplied by it, so that the lines below can treat everything as
    // an impulse. The lever arm runs from the body's position: an impulse of 3 along y, applied 2
    // along x, gives 6 about z.
    const Vector3 impulse = OverStep(force, mode) * (HeedsMass(mode) ? 1 : _actor->mass());
    _actor->requests.velocityChange += impulse / _actor->mass();
    _actor->requests.angularImpulse += glm::cross(position - this->position(), impulse);
    _actor->requests.offCenterImpulse += impulse;
}

void Body::AddTorque(const Vector3& torque, ForceMode mode) {
    // Torque that heeds mass is kept apart from direct changes of spin, because the two sums have
    // different units.
    if (!TakesPush(torque)) return;
    (HeedsMass(mode) ? _actor->requests.angularImpulse : _actor->requests.spinChange) += OverStep(torque, mode);
}

bool Body::isSleeping() const { return !_actor->isAwake; }

void Body::Sleep() {
    if (!_actor->isInWorld) return;
    PhysicsWorld& world = Shared<PhysicsWorld>();
    world.Refresh();
    world.PutToSleep(*_actor);
}

} // namespace Engine
