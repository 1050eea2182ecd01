#pragma once

#include <optional>
#include <vector>

#include <DetourCrowd.h>

#include "engine/navigation/gait.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// Walkers on one mesh. DetourCrowd steers them; this adds what it lacks: braking to an exact stop, right of way,
/// and a way out of jams. A walker is known by the slot that Add gave.
class Crowd {
public:
    explicit Crowd(NavMesh& mesh);

    /// Nothing when the crowd is full. The gait is read at every step, and must outlive the walker.
    std::optional<int> Add(const NavPoint& place, const Gait& gait);
    void Remove(int slot);
    /// Puts the walker down elsewhere, or on a mesh that has changed. It has no path afterwards.
    void Place(int slot, const NavPoint& place);

    /// Plans the way to the nearest place to `destination` that the walker can reach.
    void SendTo(int slot, const Vector3& destination);
    /// A stopped walker stands still, keeping its path.
    void SetStopped(int slot, bool isStopped);
    void Step(float seconds);

    Vector3 position(int slot) const;
    Vector3 velocity(int slot) const;
    /// Along the path, and no more than the stopping distance once the walker has arrived.
    float RemainingDistance(int slot) const;

private:
    struct Walker {
        dtCrowdAgent* agent = nullptr;
        const Gait* gait = nullptr;
        bool isStopped = false;
        bool hasArrived = false;
        /// Neither swerves nor is pushed aside in this step.
        bool hasRightOfWay = false;
        Vector3 stepStart;
        /// Progress is checked now and then against the path's length at the last check.
        float sinceCheck = 0;
        float lengthAtCheck = 0;
        bool isJammed = false;
    };

    void Steer(Walker& walker, float seconds);
    /// The fastest that the walker may go in this step.
    float Pace(Walker& walker, float seconds) const;
    void WatchProgress(Walker& walker, float seconds) const;
    bool IsGoalTaken(const Walker& walker) const;
    bool BreaksJam(const Walker& walker) const;
    bool OutranksNeighbours(const Walker& walker) const;
    float PathLength(const Walker& walker) const;

    NavMesh& _mesh;
    dtCrowd _crowd;
    std::vector<Walker> _walkers;
};

} // namespace Engine
