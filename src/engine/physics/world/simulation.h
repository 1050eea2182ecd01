#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/character_joint.h"
#include "engine/physics/world/volume_index.h"

namespace Engine {

/// Bullet's part of a step. Its world holds only the dynamic bodies that are awake and, as immovable stand-ins, the
/// solids within their reach; so a step costs the same however much lies at rest elsewhere.
class Simulation {
public:
    struct Link {
        const CharacterJoint* joint;
        CharacterJoint::Ends ends;
    };

    Simulation();
    ~Simulation();

    /// Drops what Bullet knows of it. Call before it changes its shape or what it meets, and when it rests or leaves.
    void Forget(Volume& volume);
    void Forget(Actor& actor);

    /// Advances the poses and velocities of the actors, which are all dynamic and awake.
    void Step(std::span<Actor* const> actors, std::span<const Link> links, VolumeIndex& index, const Vector3& gravity,
              float seconds);

private:
    struct Bullet;
    struct Rigid;
    struct StandIn;

    void Load(Actor& actor, const Vector3& gravity, float seconds);
    void AdmitNeighbours(const Actor& actor, VolumeIndex& index, float seconds);
    void Tie(const Link& link);
    void DropStandIn(Volume& volume);
    bool isFull() const;

    std::unique_ptr<Bullet> _bullet;
    std::vector<std::unique_ptr<Rigid>> _rigids;
    std::vector<std::unique_ptr<StandIn>> _standIns;
};

/// The space that one of an actor's volumes may reach within a step.
Bounds ReachOf(const Volume& volume, float seconds);

} // namespace Engine
