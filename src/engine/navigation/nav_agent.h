#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/navigation/gait.h"
#include "engine/scene/component.h"

namespace Engine {

struct NavGround;

/// Walks its object over the navigation mesh, avoiding other agents and turning the way it goes. Setting the
/// transform's position puts it down there and keeps its destination; switching it off drops the destination.
class NavAgent final : public Component, public Gait {
public:
    static void Describe(Fields<NavAgent>& fields);

    /// Sets off for the nearest place to `destination` that it can reach. An agent that is switched off or far from
    /// any mesh logs a warning and returns false.
    bool SetDestination(const Vector3& destination);
    /// Its own position when it has none.
    Vector3 destination() const;
    /// Jumps to the mesh point nearest to `position`, or to `position` itself when off or far from any mesh, which
    /// returns false. Drops the destination.
    bool Warp(const Vector3& position);

    bool isStopped() const { return _isStopped; }
    /// Stops at once, keeping its path.
    void SetStopped(bool isStopped);

    bool isOnMesh();
    bool hasPath() const { return _destination && _ground; }
    /// Paths are planned at once, so this holds only while an agent with a destination has lost its mesh.
    bool isPathPending() const { return _destination && !_ground; }
    /// Along the path; 0 without one.
    float remainingDistance() const;
    /// Exactly zero once it has arrived.
    Vector3 velocity() const;

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Finds its place again when the transform or a mesh has changed.
    void Settle();
    void Leave();
    void Follow(float seconds);

    NavGround* _ground = nullptr;
    int _slot = 0;
    std::optional<Vector3> _destination;
    /// Where the transform stood when last looked at; nothing when the place must be found again.
    std::optional<Vector3> _settledAt;
    bool _isStopped = false;
};

} // namespace Engine
