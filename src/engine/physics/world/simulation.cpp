#include "engine/physics/world/simulation.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/world/actor.h"

namespace Engine {
namespace {

constexpr int MaxObjects = 16000;
constexpr float WorldExtent = 4000;
/// Bullet multiplies the frictions of the two sides; this makes 0.6.
constexpr float Friction = 0.775f;
constexpr int JointIterations = 30;
constexpr float MaxSpeed = 1e4f;

/// A body that may turn about one axis alone cannot tilt, so Bullet's solver is free to put the whole push of a flat
/// contact on one of its corners, about which the body then pivots and spins with hardly any friction. Such a body is
/// solved as though it could turn every way, and then turned back onto its axis.
bool TurnsAboutOneAxis(const Vector3& freeRotation) { return freeRotation.x + freeRotation.y + freeRotation.z == 1; }

/// The part of the rotation about the axis.
Quaternion TwistAbout(const Quaternion& rotation, const Vector3& axis) {
    const Vector3 along = axis * glm::dot(Vector3(rotation.x, rotation.y, rotation.z), axis);
    const Quaternion twist(rotation.w, along.x, along.y, along.z);
    const float length = glm::length(twist);
    return length > 1e-6f ? twist / length : Quaternion();
}

bool ShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Volume*>(a->getUserPointer());
    const auto* second = static_cast<const Volume*>(b->getUserPointer());
    return !first || !second || first->Meets(*second);
}

/// A volume's shape in Bullet's world, with a pointer back to it: the volume's own shape is shared.
std::unique_ptr<btConvexShape> Tagged(Volume& volume) {
    auto copy = volume.shape.Copy();
    copy->setUserPointer(&volume);
    return copy;
}

Vector3 LocalCenter(const Volume& volume, const Pose& frame) {
    return Math::Inverse(frame.rotation) * (volume.shape.bounds().center - frame.position);
}

float Bulk(const Volume& volume) {
    const Vector3& extents = volume.shape.extents();
    return extents.x * extents.y * extents.z;
}

/// Fills the gap with the last entry, whose owner is told its new place.
template <class T>
void RemoveAt(std::vector<std::unique_ptr<T>>& entries, int& place) {
    const int gap = place;
    entries[gap].swap(entries.back());
    entries[gap]->place = gap;
    entries.pop_back();
    place = -1;
}

/// Bullet weighs a pair only when some part of one may meet some part of the other: bills that lie on one another,
/// which never meet, would otherwise cost a pair each in every step.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterMask & b->m_collisionFilterGroup) != 0 ||
               (b->m_collisionFilterMask & a->m_collisionFilterGroup) != 0;
    }
};

/// The layers of the volumes, and those they meet, as Bullet's filter group and mask.
struct Filter {
    std::uint32_t layers = 0;
    std::uint32_t meets = 0;

    void Add(const Volume& volume) {
        layers |= volume.layerBit;
        meets |= volume.meets;
    }
    int group() const { return static_cast<int>(layers); }
    int mask() const { return static_cast<int>(meets); }
};

} // namespace

struct Simulation::Bullet {
    LayerFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Unlike Bullet's tree, its sweep never orders pairs by address.
    bt32BitAxisSweep3 broadphase{ToBullet(Vector3(-WorldExtent)), ToBullet(Vector3(WorldExtent)), MaxObjects, nullptr,
                                 true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Bullet() {
        // Bullet refiles the awake bodies each step, and a stand-in only when it is moved.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }
    /// Holds the ends of joints that do not move in this step.
    btRigidBody ground{0, nullptr, nullptr};
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> constraints;
};

struct Simulation::StandIn {
    explicit StandIn(Volume& of) : volume(of), place(of.standIn), shape(Tagged(of)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(of.shape.transform());
        object.setFriction(Friction);
        // Asleep, it is left where it is filed; it still stops the awake bodies.
        object.setActivationState(ISLAND_SLEEPING);
    }

    Volume& volume;
    int& place;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
    bool isNeeded = true;
};

struct Simulation::Rigid {
    explicit Rigid(Actor& actor) : place(actor.rigid) {
        float bulk = 0;
        for (Volume* volume : actor.volumes) {
            if (!volume->isSolid()) continue;
            parts.push_back(volume);
            center += LocalCenter(*volume, actor.pose) * Bulk(*volume);
            bulk += Bulk(*volume);
        }
        if (!parts.empty()) {
            center /= bulk;
            inertia = {};
        }
        for (Volume* part : parts) {
            shapes.push_back(Tagged(*part));
            compound.addChildShape(ToBullet(CenterPose(actor)).inverseTimes(part->shape.transform()),
                                   shapes.back().get());
            inertia += InertiaOf(*part, actor.pose) * (Bulk(*part) / bulk);
        }
        // Bullet's solver cannot hold a body that turns more freely than this.
        inertia = glm::max(inertia, std::max({inertia.x, inertia.y, inertia.z, 0.02f}) / 4);
        body.setCollisionShape(&compound);
        body.setFriction(Friction);
        body.setActivationState(DISABLE_DEACTIVATION);
    }

    /// For a unit mass, about the centre and along the body's axes.
    Vector3 InertiaOf(const Volume& part, const Pose& frame) const {
        btVector3 own;
        part.shape.convex().calculateLocalInertia(1, own);
        const btMatrix3x3 turn(ToBullet(Math::Inverse(frame.rotation) * part.shape.pose().rotation));
        const btMatrix3x3 turned = turn.scaled(own).timesTranspose(turn);
        const Vector3 arm = LocalCenter(part, frame) - center;
        return Vector3(turned[0][0], turned[1][1], turned[2][2]) + Math::SqrLength(arm) - arm * arm;
    }

    Pose CenterPose(const Actor& actor) const {
        return {actor.pose.position + actor.pose.rotation * center, actor.pose.rotation};
    }

    /// Whether the colliders still sit on the body as they did.
    bool Fits(const Actor& actor) const {
        const btTransform frame = ToBullet(CenterPose(actor));
        for (int i = 0; i < std::ssize(parts); ++i) {
            const btTransform expected = frame * compound.getChildTransform(i);
            const btTransform& actual = parts[i]->shape.transform();
            if (expected.getOrigin().distance(actual.getOrigin()) > 1e-3f ||
                std::abs(expected.getRotation().dot(actual.getRotation())) < 1 - 1e-5f) {
                return false;
            }
        }
        return true;
    }

    int& place;
    std::vector<Volume*> parts;
    std::vector<std::unique_ptr<btConvexShape>> shapes;
    /// Of mass, from the body's origin.
    Vector3 center;
    Vector3 inertia{1, 1, 1};
    btCompoundShape compound{false};
    btRigidBody body{1, nullptr, nullptr};
};

Bounds ReachOf(const Volume& volume, float seconds) {
    return Grown(Swept(volume.shape.bounds(), volume.actor->velocity * seconds), 0.05f);
}

Simulation::Simulation() = default;

Simulation::~Simulation() {
    for (const auto& rigid : _rigids) _bullet->world.removeRigidBody(&rigid->body);
    for (const auto& standIn : _standIns) _bullet->world.removeCollisionObject(&standIn->object);
}

bool Simulation::isFull() const { return _bullet->world.getNumCollisionObjects() >= MaxObjects; }

void Simulation::Forget(Volume& volume) {
    DropStandIn(volume);
    if (volume.actor) Forget(*volume.actor);
}

void Simulation::Forget(Actor& actor) {
    if (actor.rigid < 0) return;
    _bullet->world.removeRigidBody(&_rigids[actor.rigid]->body);
    RemoveAt(_rigids, actor.rigid);
}

void Simulation::DropStandIn(Volume& volume) {
    if (volume.standIn < 0) return;
    _bullet->world.removeCollisionObject(&_standIns[volume.standIn]->object);
    RemoveAt(_standIns, volume.standIn);
}

void Simulation::Step(std::span<Actor* const> actors, std::span<const Link> links, VolumeIndex& index,
                      const Vector3& gravity, float seconds) {
    if (actors.empty()) return;
    if (!_bullet) {
        _bullet = std::make_unique<Bullet>();
        _bullet->world.setGravity({0, 0, 0});
        gCompoundChildShapePairCallback = ShapesCollide;
    }
    for (const auto& standIn : _standIns) standIn->isNeeded = false;
    for (Actor* actor : actors) {
        Load(*actor, gravity, seconds);
        AdmitNeighbours(*actor, index, seconds);
    }
    for (auto i = std::ssize(_standIns) - 1; i >= 0; --i) {
        if (!_standIns[i]->isNeeded) DropStandIn(_standIns[i]->volume);
    }
    for (const Link& link : links) Tie(link);

    _bullet->world.stepSimulation(seconds, 0);

    for (const auto& constraint : _bullet->constraints) _bullet->world.removeConstraint(constraint.get());
    _bullet->constraints.clear();
    for (Actor* actor : actors) {
        if (actor->rigid < 0) continue;
        const Rigid& rigid = *_rigids[actor->rigid];
        const Vector3 start = rigid.CenterPose(*actor).position;
        const Vector3 freeRotation = FreeAxes(actor->body.freezeRotation);
        actor->velocity = FromBullet(rigid.body.getLinearVelocity());
        actor->angularVelocity = FromBullet(rigid.body.getAngularVelocity()) * freeRotation;
        const Quaternion before = actor->pose.rotation;
        if (freeRotation != Vector3()) {
            const Quaternion turned = glm::normalize(FromBullet(rigid.body.getOrientation()));
            actor->pose.rotation = TurnsAboutOneAxis(freeRotation) ? TwistAbout(turned, freeRotation) : turned;
        }
        const Vector3 swing = actor->pose.rotation * rigid.center - before * rigid.center;
        actor->pose.position += FromBullet(rigid.body.getCenterOfMassPosition()) - start - swing;
    }
}

void Simulation::Load(Actor& actor, const Vector3& gravity, float seconds) {
    if (actor.rigid >= 0 && !_rigids[actor.rigid]->Fits(actor)) Forget(actor);
    const bool isNew = actor.rigid < 0;
    if (isNew) {
        if (isFull()) return;
        actor.rigid = static_cast<int>(_rigids.size());
        _rigids.push_back(std::make_unique<Rigid>(actor));
    }
    Rigid& rigid = *_rigids[actor.rigid];
    const Body& settings = actor.body;
    const Vector3 freePosition = FreeAxes(settings.freezePosition);
    const Vector3 freeRotation = FreeAxes(settings.freezeRotation);
    rigid.body.setMassProps(actor.mass(), ToBullet(rigid.inertia * actor.mass()));
    rigid.body.setLinearFactor(ToBullet(freePosition));
    rigid.body.setAngularFactor(ToBullet(TurnsAboutOneAxis(freeRotation) ? Vector3(1) : freeRotation));
    rigid.body.setCenterOfMassTransform(ToBullet(rigid.CenterPose(actor)));

    const Actor::Requests requests = std::exchange(actor.requests, {});
    const Vector3 angularImpulse =
        requests.angularImpulse - glm::cross(actor.pose.rotation * rigid.center, requests.offCenterImpulse);
    const auto kept = [&](float drag) { return drag > 0 ? Math::Clamp01(1 - drag * seconds) : 1; };
    const Vector3 fall = settings.useGravity ? gravity * seconds : Vector3();
    const Vector3 spin = actor.angularVelocity + requests.spinChange +
                         FromBullet(rigid.body.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
    actor.velocity =
        Math::ClampLength((actor.velocity + requests.velocityChange + fall) * kept(settings.drag), MaxSpeed) *
        freePosition;
    actor.angularVelocity =
        Math::ClampLength(spin * kept(settings.angularDrag) * freeRotation, std::abs(settings.maxAngularVelocity));
    rigid.body.setLinearVelocity(ToBullet(actor.velocity));
    rigid.body.setAngularVelocity(ToBullet(actor.angularVelocity));
    if (isNew) {
        Filter filter;
        for (const Volume* part : rigid.parts) filter.Add(*part);
        _bullet->world.addRigidBody(&rigid.body, filter.group(), filter.mask());
    }
}

void Simulation::AdmitNeighbours(const Actor& actor, VolumeIndex& index, float seconds) {
    for (const Volume* own : actor.volumes) {
        if (!own->isSolid()) continue;
        for (Volume* other : index.Find(ReachOf(*own, seconds), own->meets)) {
            if ((other->isDynamic() && other->actor->isAwake) || !own->Blocks(*other)) continue;
            if (other->standIn >= 0) {
                StandIn& standIn = *_standIns[other->standIn];
                standIn.isNeeded = true;
                if (!(standIn.object.getWorldTransform() == other->shape.transform())) {
                    standIn.object.setWorldTransform(other->shape.transform());
                    _bullet->world.updateSingleAabb(&standIn.object);
                }
            } else if (!isFull()) {
                other->standIn = static_cast<int>(_standIns.size());
                _standIns.push_back(std::make_unique<StandIn>(*other));
                Filter filter;
                filter.Add(*other);
                _bullet->world.addCollisionObject(&_standIns.back()->object, filter.group(), filter.mask());
            }
        }
    }
}

void Simulation::Tie(const Link& link) {
    const auto rigidOf = [&](const Body* body) -> btRigidBody& {
        return body && body->actor().rigid >= 0 ? _rigids[body->actor().rigid]->body : _bullet->ground;
    };
    btRigidBody& own = rigidOf(link.ends.own);
    btRigidBody& connected = rigidOf(link.ends.connected);
    if (&own == &connected) return;

    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        own, connected, own.getWorldTransform().inverseTimes(ToBullet(link.ends.ownFrame)),
        connected.getWorldTransform().inverseTimes(ToBullet(link.ends.connectedFrame)));
    const CharacterJoint& joint = *link.joint;
    // The middle of the three angles has no meaning at a right angle.
    const Vector3 high(joint.highTwistLimit, std::min(joint.swing1Limit, 80.0f), joint.swing2Limit);
    constraint->setAngularLowerLimit(ToBullet(Vector3(joint.lowTwistLimit, -high.y, -high.z) * Math::DegToRad));
    constraint->setAngularUpperLimit(ToBullet(high * Math::DegToRad));
    constraint->setOverrideNumSolverIterations(JointIterations);
    _bullet->world.addConstraint(constraint.get());
    _bullet->constraints.push_back(std::move(constraint));
}

} // namespace Engine
