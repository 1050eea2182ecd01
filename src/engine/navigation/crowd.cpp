/*
 * Moves walkers over a navigation mesh with Detour's crowd, adding arrival, jam detection, rights
 * of way and solid obstacles. A slot is the index of a walker both in Detour and in `_walkers`.
 * SendTo plans a path at once; Step then divides the time into short pieces. In each piece the
 * walkers get their parameters from their gaits, rights of way are settled, Detour updates, and
 * the positions it leaves are corrected.
 */
#include "engine/navigation/crowd.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int MaxWalkers = 256;
constexpr float MaxRadius = 0.6f;
/// One less than a corridor holds.
constexpr int MaxPathPolygons = 255;
constexpr float MaxStepSeconds = 0.04f;
/// A walker has arrived within the first distance, and sets off again when pushed beyond the second.
constexpr float ArrivalDistance = 0.02f;
constexpr float DepartureDistance = 0.1f;
/// A walker that makes less than this share of its speed over the interval is jammed.
constexpr float JamShare = 0.2f;
constexpr float JamSeconds = 0.7f;
/// Walkers nearer than this stand on one spot; the one that steps aside goes this far, in a direction of its own.
constexpr float CoincidentDistance = 0.001f;
constexpr float PartingStep = 0.02f;
// In radians, about 137.5 degrees. Multiples of it spread around the circle, so slots 1, 2 and 3
// head for 137.5, 275 and 52.5 degrees.
constexpr float GoldenAngle = 2.3999632f;

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }
float FlatDistance(const float* a, const float* b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }
/// NaN gives `min`.
float Within(float value, float min, float max) { return value > min ? std::min(value, max) : min; }

bool HasPath(const dtCrowdAgent& agent) { return agent.targetState != DT_CROWDAGENT_TARGET_NONE; }
float DistanceToGoal(const dtCrowdAgent& agent) { return FlatDistance(agent.npos, agent.targetPos); }
// Detour gathers this list during its update. Before the next update it is a step old and may name
// a slot that has since been emptied, so users of it must allow for a walker without an agent or
// gait.
std::span<const dtCrowdNeighbour> Neighbours(const dtCrowdAgent& agent) {
    return std::span(agent.neis).first(agent.nneis);
}

} // namespace

Crowd::Crowd(NavMesh& mesh) : _mesh(mesh) {
    if (!_crowd.init(MaxWalkers, MaxRadius, &mesh.detour())) throw std::bad_alloc();
    // Add passes zeroed parameters, which select avoidance type 0, so the values set here apply to
    // every walker.
    dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 0.6f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    _crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<int> Crowd::Add(const NavPoint& place, const Gait& gait) {
    const dtCrowdAgentParams params{};
    const int slot = _crowd.addAgent(&place.position.x, &params);
    if (slot < 0) return {};
    if (slot >= std::ssize(_walkers)) _walkers.resize(slot + 1);
    // The gait is kept by address: it must outlive the walker, and changes to it take effect in
    // the next step.
    _walkers[slot] = {_crowd.getEditableAgent(slot), &gait};
    Place(slot, place);
    return slot;
}

std::optional<int> Crowd::AddObstacle(const NavPoint& place, const Gait& gait) {
    const auto slot = Add(place, gait);
    if (slot) _walkers[*slot].isObstacle = true;
    return slot;
}

// The cleared entry has no agent, which is how the loops in Step recognise an empty slot. Detour
// may hand the same slot out again.
void Crowd::Remove(int slot) {
    _crowd.removeAgent(slot);
    _walkers[slot] = {};
}

// Moves the walker without walking. The corridor shrinks to the one polygon, the walls remembered
// around the old spot are dropped and the target is cleared, so Steer holds the walker still until
// the next SendTo.
void Crowd::Place(int slot, const NavPoint& place) {
    dtCrowdAgent& agent = *_walkers[slot].agent;
    std::copy_n(&place.position.x, 3, agent.npos);
    agent.corridor.reset(place.polygon, agent.npos);
    agent.boundary.reset();
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    _crowd.resetMoveTarget(slot);
}

void Crowd::SendTo(int slot, const Vector3& destination) {
    Walker& walker = _walkers[slot];
    dtCrowdAgent& agent = *walker.agent;
    const NavPoint start{agent.corridor.getFirstPoly(), position(slot)};
    // The polygon underfoot can vanish when the mesh changes. The request is then dropped and any
    // earlier journey stays as it was.
    if (!_mesh.detour().isValidPolyRef(start.polygon)) return;
    const NavPoint goal = _mesh.NearestReachable(start, destination);
    std::array<dtPolyRef, MaxPathPolygons> path;
    const int count = _mesh.FindPath(start, goal, path);
    if (count == 0) return;

    // Planned here and now, where the crowd would take some frames over it.
    _crowd.requestMoveTarget(slot, goal.polygon, &goal.position.x);
    // This has to follow requestMoveTarget, which records the goal but marks it as still to be
    // planned. Setting the corridor and then the valid state keeps the next update from starting
    // its own search.
    agent.corridor.setCorridor(&goal.position.x, path.data(), count);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetReplanTime = 0;
    walker.hasArrived = false;
    walker.isJammed = false;
    walker.sinceCheck = 0;
    // Progress is measured from the new path. The old length could be much shorter, and the walker
    // would then look jammed.
    walker.lengthAtCheck = PathLength(walker);
}

// The path is kept and Pace returns 0 while the flag is set, so walking resumes without another
// SendTo. Clearing the velocity here lets velocity() report the stop before the next step.
void Crowd::SetStopped(int slot, bool isStopped) {
    _walkers[slot].isStopped = isStopped;
    if (isStopped) std::fill_n(_walkers[slot].agent->vel, 3, 0.0f);
}

// The velocity does not carry the obstacle along, since Step restores this position after each
// update. It is there for those who steer around the obstacle, and for velocity() to report.
void Crowd::MoveObstacle(int slot, const Vector3& position, const Vector3& velocity) {
    Walker& walker = _walkers[slot];
    std::copy_n(&position.x, 3, walker.agent->npos);
    walker.obstacleVelocity = velocity;
}

Vector3 Crowd::position(int slot) const { return ToVector(_walkers[slot].agent->npos); }

Vector3 Crowd::velocity(int slot) const { return ToVector(_walkers[slot].agent->vel); }

float Crowd::RemainingDistance(int slot) const {
    const Walker& walker = _walkers[slot];
    if (!HasPath(*walker.agent)) return 0;
    // An arrived walker may have been pushed a little beyond its stopping distance. With a
    // stopping distance of 1 and 1.05 left it reports 1, so a comparison with that distance still
    // shows the arrival.
    return walker.hasArrived ? std::min(PathLength(walker), walker.gait->stoppingDistance) : PathLength(walker);
}

float Crowd::PathLength(const Walker& walker) const {
    const dtCrowdAgent& agent = *walker.agent;
    const std::span path(agent.corridor.getPath(), agent.corridor.getPathCount());
    return _mesh.PathLength(ToVector(agent.npos), ToVector(agent.targetPos), path);
}

void Crowd::Step(float seconds) {
    // 0.1 seconds give 2.5, rounded up to three steps of about 0.033. Zero seconds give no step.
    const int steps = Math::CeilToInt(seconds / MaxStepSeconds);
    for (int step = 0; step < steps; ++step) {
        const float length = seconds / static_cast<float>(steps);
        for (int slot = 0; slot < std::ssize(_walkers); ++slot) {
            Walker& walker = _walkers[slot];
            if (!walker.agent) continue;
            if (walker.isObstacle) {
                HoldObstacle(walker);
            } else {
                // Parting comes before Steer, which records stepStart; otherwise a walker with
                // right of way would be put back from its old spot after the update.
                PartCoincident(slot);
                Steer(walker, length);
            }
        }
        // Needs the flags of all walkers for this step, so it waits until the loop above has
        // finished, and it must precede the update that reads the avoidance flags.
        SettleRightsOfWay();
        _crowd.update(length, nullptr);
        for (Walker& walker : _walkers) {
            if (!walker.agent) continue;
            if (walker.isObstacle) {
                // Nothing that the crowd does moves it.
                std::copy_n(&walker.stepStart.x, 3, walker.agent->npos);
                std::copy_n(&walker.obstacleVelocity.x, 3, walker.agent->vel);
            } else if (walker.hasRightOfWay) {
                // Replaces the position that collisions with others led to by the one that the
                // walker's own velocity leads to.
                Shift(walker, walker.stepStart + ToVector(walker.agent->vel) * length);
            }
        }
        // A separate loop, because every obstacle must be back in its place and every walker
        // shifted before the overlaps are measured.
        for (int slot = 0; slot < std::ssize(_walkers); ++slot) {
            if (_walkers[slot].agent && !_walkers[slot].isObstacle) PushOutOfObstacles(slot);
        }
    }
}

// The corridor slides along the mesh and may stop short of `to` at a wall. Its result is copied
// back so that the agent and its corridor agree on the position.
void Crowd::Shift(Walker& walker, const Vector3& to) {
    dtCrowdAgent& agent = *walker.agent;
    agent.corridor.movePosition(&to.x, &_mesh.query(), &_mesh.filter());
    std::copy_n(agent.corridor.getPos(), 3, agent.npos);
}

void Crowd::HoldObstacle(Walker& obstacle) const {
    dtCrowdAgent& agent = *obstacle.agent;
    dtCrowdAgentParams& params = agent.params;
    params.radius = Within(obstacle.gait->radius, 0.01f, MaxRadius);
    params.height = Within(obstacle.gait->height, 0.01f, 100);
    params.maxSpeed = 0;
    params.maxAcceleration = 0;
    params.collisionQueryRange = params.radius * 6;
    params.updateFlags = 0;
    obstacle.stepStart = ToVector(agent.npos);
    // Those who steer around it read where it is heading from these.
    std::copy_n(&obstacle.obstacleVelocity.x, 3, agent.vel);
    std::copy_n(&obstacle.obstacleVelocity.x, 3, agent.dvel);
}

void Crowd::PartCoincident(int slot) {
    Walker& walker = _walkers[slot];
    for (const dtCrowdNeighbour& neighbour : Neighbours(*walker.agent)) {
        const Walker& other = _walkers[neighbour.idx];
        // Of two on one spot only the higher slot moves: between 3 and 7, 7 steps aside and 3
        // stays.
        if (!other.agent || other.isObstacle || neighbour.idx > slot) continue;
        if (FlatDistance(walker.agent->npos, other.agent->npos) >= CoincidentDistance) continue;
        const float angle = GoldenAngle * static_cast<float>(slot);
        Shift(walker, ToVector(walker.agent->npos) + Vector3(std::sin(angle), 0, std::cos(angle)) * PartingStep);
        return;
    }
}

void Crowd::PushOutOfObstacles(int slot) {
    Walker& walker = _walkers[slot];
    for (const dtCrowdNeighbour& neighbour : Neighbours(*walker.agent)) {
        const Walker& obstacle = _walkers[neighbour.idx];
        if (!obstacle.agent || !obstacle.isObstacle) continue;
        const Vector3 away = Math::Flattened(ToVector(walker.agent->npos) - ToVector(obstacle.agent->npos));
        const float room = walker.agent->params.radius + obstacle.agent->params.radius;
        const float distance = glm::length(away);
        if (distance >= room) continue;
        const float angle = GoldenAngle * static_cast<float>(slot);
        const Vector3 way =
            distance > CoincidentDistance ? away / distance : Vector3(std::sin(angle), 0, std::cos(angle));
        // Radii of 0.3 and 0.5 need 0.8 between centres; at a distance of 0.6 the walker moves 0.2
        // outward, as far as the mesh lets it.
        Shift(walker, ToVector(walker.agent->npos) + way * (room - distance));
    }
}

void Crowd::Steer(Walker& walker, float seconds) {
    dtCrowdAgent& agent = *walker.agent;
    dtCrowdAgentParams& params = agent.params;
    params.radius = Within(walker.gait->radius, 0.01f, 10);
    params.height = Within(walker.gait->height, 0.01f, 100);
    params.maxAcceleration = Within(walker.gait->acceleration, 0.01f, 1e4f);
    params.collisionQueryRange = params.radius * 6;
    params.pathOptimizationRange = params.radius * 30;
    // Pace reads the radius and acceleration, so they are set first. Setting them afresh in each
    // step also keeps the fourfold acceleration below from building up.
    params.maxSpeed = Pace(walker, seconds);
    params.updateFlags = 0;
    walker.stepStart = ToVector(agent.npos);

    if (params.maxSpeed == 0) {
        std::fill_n(agent.vel, 3, 0.0f);
        walker.isJammed = false;
        walker.hasRightOfWay = false;
        walker.sinceCheck = 0;
        // Infinity marks that there is no length to compare with. On setting off again,
        // WatchProgress takes a new one at once and reports no jam.
        walker.lengthAtCheck = Math::Infinity;
        return;
    }
    WatchProgress(walker, seconds);
    walker.hasRightOfWay = BreaksJam(walker) || OutranksNeighbours(walker);
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

    // Detour slows a walker in proportion within this distance of its goal, so that it would never get there.
    const float slowing = 2 * params.radius;
    const bool seesGoal = agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);
    walker.isClosingIn = seesGoal && DistanceToGoal(agent) < slowing;
    if (walker.isClosingIn) {
        // Cancels Detour's slowing. With a radius of 0.3 it starts at 0.6; at 0.2 from the goal
        // Detour takes a third of the speed, and the factor here is 3. The lower bound on the
        // distance keeps the factor finite.
        params.maxSpeed *= slowing / std::max(DistanceToGoal(agent), ArrivalDistance);
        params.maxAcceleration *= 4;
    }
    Avoid(walker);
}

void Crowd::Avoid(Walker& walker) {
    if (!walker.hasRightOfWay && !walker.isClosingIn && walker.agent->nneis > 0) {
        walker.agent->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

// Of two that would each go their own way regardless, as one that breaks a jam and one of higher rank would, the
// lower gives way, or they would walk through each other.
void Crowd::SettleRightsOfWay() {
    for (int slot = 0; slot < std::ssize(_walkers); ++slot) {
        Walker& walker = _walkers[slot];
        if (!walker.agent || !walker.hasRightOfWay) continue;
        // The lower priority number wins, and the lower slot on a tie. Flags are cleared as the
        // loop runs, so a walker that has already given way no longer outranks those visited
        // later.
        const bool isOutranked = std::ranges::any_of(Neighbours(*walker.agent), [&](const dtCrowdNeighbour& neighbour) {
            const Walker& other = _walkers[neighbour.idx];
            return other.hasRightOfWay && std::pair(other.gait->avoidancePriority, neighbour.idx) <
                                              std::pair(walker.gait->avoidancePriority, slot);
        });
        if (!isOutranked) continue;
        walker.hasRightOfWay = false;
        // Steer left avoidance off while the walker had right of way, so it is switched on here.
        Avoid(walker);
    }
}

float Crowd::Pace(Walker& walker, float seconds) const {
    const dtCrowdAgent& agent = *walker.agent;
    if (!HasPath(agent) || walker.isStopped) return 0;
    const float speed = Within(walker.gait->speed, 0, 1e3f);
    const float stop = Within(walker.gait->stoppingDistance, 0, 1e6f);
    const float braking = agent.params.maxAcceleration;
    // The straight distance cannot exceed the path's, so a walker this far out can go at full
    // speed without its path being measured. At speed 2, acceleration 8, radius 0.3 and no
    // stopping distance, that is beyond 0.25 + 1.2 = 1.45.
    if (DistanceToGoal(agent) > stop + speed * speed / (2 * braking) + 4 * agent.params.radius) {
        walker.hasArrived = false;
        return speed;
    }
    const float left = PathLength(walker) - stop;
    // With 0.05 left, a walker still on its way goes on, while one that had arrived stays put.
    walker.hasArrived = left <= (walker.hasArrived ? DepartureDistance : ArrivalDistance);
    if (walker.hasArrived || IsGoalTaken(walker)) return 0;
    // The root is the highest speed from which the walker can still brake in the distance left: 2
    // for an acceleration of 8 and 0.25 left. The last term keeps one step from overshooting.
    return std::min({speed, std::sqrt(2 * braking * left), left / seconds});
}

void Crowd::WatchProgress(Walker& walker, float seconds) const {
    walker.sinceCheck += seconds;
    if (walker.sinceCheck < JamSeconds && walker.lengthAtCheck != Math::Infinity) return;
    const float length = PathLength(walker);
    // At speed 2 over 0.7 seconds, a path that has shrunk by less than 0.28 means a jam. Sideways
    // movement does not count, and the verdict stands until the next check.
    walker.isJammed = walker.lengthAtCheck - length < JamShare * walker.gait->speed * walker.sinceCheck;
    walker.lengthAtCheck = length;
    walker.sinceCheck = 0;
}

// Of those sent to one spot, the nearest takes it and the rest wait beside it instead of jostling for ever.
bool Crowd::IsGoalTaken(const Walker& walker) const {
    const dtCrowdAgent& agent = *walker.agent;
    return std::ranges::any_of(Neighbours(agent), [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent* other = _walkers[neighbour.idx].agent;
        if (!other || !HasPath(*other) || _walkers[neighbour.idx].isStopped) return false;
        // Two radii of 0.3 make 0.6: the goals must be less than 0.5 apart and the walkers less
        // than 0.7. The strict comparison of distances keeps two walkers from waiting for each
        // other.
        const float room = agent.params.radius + other->params.radius;
        return FlatDistance(agent.targetPos, other->targetPos) < room - DepartureDistance &&
               FlatDistance(agent.npos, other->npos) < room + DepartureDistance &&
               DistanceToGoal(*other) < DistanceToGoal(agent);
    });
}

// Only one of a knot pushes through at a time, or they would walk through each other.
bool Crowd::BreaksJam(const Walker& walker) const {
    return walker.isJammed && std::ranges::none_of(Neighbours(*walker.agent), [&](const dtCrowdNeighbour& neighbour) {
               const Walker& other = _walkers[neighbour.idx];
               // Walkers share one vector, so comparing addresses compares slots, the same
               // tie-break as in SettleRightsOfWay.
               return other.isJammed && std::pair(other.gait->avoidancePriority, &other) <
                                            std::pair(walker.gait->avoidancePriority, &walker);
           });
}

// Nobody outranks an obstacle, which never makes way.
bool Crowd::OutranksNeighbours(const Walker& walker) const {
    const auto neighbours = Neighbours(*walker.agent);
    // Equal priorities outrank nobody, and a walker without neighbours needs no right of way. An
    // emptied slot has no gait and withholds the right until the list is renewed.
    return !neighbours.empty() && std::ranges::all_of(neighbours, [&](const dtCrowdNeighbour& neighbour) {
        const Walker& other = _walkers[neighbour.idx];
        return other.gait && !other.isObstacle && walker.gait->avoidancePriority < other.gait->avoidancePriority;
    });
}

} // namespace Engine
