#pragma once

#include <optional>
#include <vector>

#include <DetourCrowd.h>

#include "engine/navigation/gait.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// Walkers on one mesh. DetourCrowd steers them; this adds what it lacks: braking to an exact stop, right of way,
/// a way out of jams, walkers put down on one spot drawing apart, and obstacles that move by other means, which
/// walkers steer around and are pushed out of. A walker or an obstacle is known by the slot that Add gave.
class Crowd {
public:
    explicit Crowd(NavMesh& mesh);

    /// Nothing when the crowd is full. The gait is read at every step, and must outlive the walker.
    std::optional<int> Add(const NavPoint& place, const Gait& gait);
    /// Of the gait, only the radius and the height count.
    std::optional<int> AddObstacle(const NavPoint& place, const Gait& gait);
    void Remove(int slot);
    /// Puts the walker down elsewhere, or on a mesh that has changed. It has no path afterwards.
    void Place(int slot, const NavPoint& place);

    /// Plans the way to the nearest place to `destination` that the walker can reach.
    void SendTo(int slot, const Vector3& destination);
    /// A stopped walker stands still, keeping its path.
    void SetStopped(int slot, bool isStopped);
    /// Where an obstacle stands now, which may be off the mesh, and how it moves.
    void MoveObstacle(int slot, const Vector3& position, const Vector3& velocity);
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
        /// Near enough to its goal to be braking for it.
        bool isClosingIn = false;
        bool isObstacle = false;
        Vector3 obstacleVelocity;
    };

    void Steer(Walker& walker, float seconds);
    static void Avoid(Walker& walker);
    void SettleRightsOfWay();
    void HoldObstacle(Walker& obstacle) const;
    /// Of two walkers on one spot, the later slot steps aside, which Detour does not do for walkers at rest.
    void PartCoincident(int slot);
    void PushOutOfObstacles(int slot);
    /// To there, or as far as the mesh goes on the way.
    void Shift(Walker& walker, const Vector3& to);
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
