#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/world/actor.h"
#include "engine/physics/world/contacts.h"
#include "engine/physics/world/mover.h"
#include "engine/physics/world/simulation.h"

namespace Engine {

class PhysicsSettings;

/// Runs the 3D physics step. It hears of every change from the components, and looks only at what has changed or is
/// awake.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// A solid without a body has come, gone or moved within these bounds. Its subscribers must not touch the world.
    Event<const Collider&, const Bounds&> onSceneryChanged;

    void Add(Volume& volume);
    void Remove(Volume& volume);
    /// Its shape or place has changed.
    void MarkStale(Volume& volume);
    /// Its body, or what it meets, may have changed.
    void Refile(Volume& volume);

    void Add(Actor& actor);
    void Remove(Actor& actor);
    void Wake(Actor& actor);
    /// Wakes it with the next refresh: for callers that must not read transforms.
    void WakeSoon(Actor& actor);
    void PutToSleep(Actor& actor);

    void Add(CharacterJoint& joint) { _joints.push_back(&joint); }
    void Remove(CharacterJoint& joint);

    /// Brings the shapes up to date with their transforms.
    void Refresh();
    /// The volumes of those layers (bits) whose bounds meet the box, up to date. The answer lasts until the next call.
    std::span<Volume* const> Find(const Bounds& box, std::uint32_t layers = ~0u);

    const Vector3& gravity() const;

    /// Visits each volume of those layers (bits) whose body is awake, as the last step left it. A visit may wake,
    /// add or put to sleep bodies: those awake when the walk began are visited while they stay so, and no others.
    template <class Visit>
    void ForEachAwake(std::uint32_t layers, Visit visit) {
        // Taken out while it is walked, should a visit walk them too.
        std::vector<Actor*> walked = std::exchange(_walked, {});
        walked.assign(_awake.begin(), _awake.end());
        for (const Actor* actor : walked) {
            for (std::size_t i = 0; actor->isAwake && i < actor->volumes.size(); ++i) {
                if (actor->volumes[i]->layerBit & layers) visit(*actor->volumes[i]);
            }
        }
        walked.clear();
        _walked = std::move(walked);
    }

private:
    void Refresh(Volume& volume);
    void Bind(Volume& volume, Actor* actor);
    void WakeTouching(const Volume& volume);

    void Step();
    void MakeMoves();
    void FindLinks();
    void UntieActors();
    void WakeNeighbours(float seconds);
    void Simulate(float seconds);
    void Settle(float seconds);
    void ShowSmoothed(float progress);

    const PhysicsSettings& _settings;
    VolumeIndex _index;
    Contacts _contacts;
    Mover _mover{_index};
    Simulation _simulation;

    std::int64_t _step = 0;
    std::vector<Volume*> _stale;
    std::vector<Actor*> _awake;
    /// What `ForEachAwake` walks, so that its visits may change `_awake`.
    std::vector<Actor*> _walked;
    std::vector<Actor*> _nudged;
    std::vector<CharacterJoint*> _joints;
    /// These serve one step.
    std::vector<Actor*> _simulated;
    std::vector<Vector3> _flightStarts;
    std::vector<Simulation::Link> _links;
};

} // namespace Engine
