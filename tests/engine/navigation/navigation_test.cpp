/*
 * Bakes a navigation mesh over a floor and scenery made of boxes, then lets agents walk on it in
 * simulated time. The tests judge by where agents end up, how near they come to each other or to
 * obstacles on the way, and whether equal runs give equal places. Loops over several cases call
 * Launch() first, so that a case starts without the scenery and agents of the one before. Scenery
 * has to stand before Bake(), except where its later arrival is the point.
 */
#include "engine/navigation/navigation.h"

#include "../physics/physics_fixture.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"

namespace Engine {
namespace {

using Testing::Near;

class NavigationTest : public PhysicsFixture {
protected:
    using Agents = std::vector<Ref<NavAgent>>;

    void Bake() {
        Floor(24);
        Make<NavSurface>()->Bake();
    }
    /// Along x, with a door in the middle.
    static void Wall(float doorWidth) {
        // Each half is 12 long and centred at 6 + doorWidth / 2, so its inner end lies at
        // doorWidth / 2. A width of 1.2 gives centres at ±6.6 and ends at ±0.6; a width of 0
        // closes the wall.
        for (const float side : {-1.0f, 1.0f}) Box("Wall", {side * (6 + doorWidth / 2), 1, 0}, {12, 2, 0.2f});
    }
    // Warps before setting the destination, because the path starts where the agent stands. It
    // needs a baked mesh, or both expectations fail.
    Ref<NavAgent> Agent(const Vector3& from, const Vector3& to) {
        const auto agent = Make<NavAgent>();
        EXPECT_TRUE(agent->Warp(from));
        EXPECT_TRUE(agent->SetDestination(to));
        return agent;
    }
    static Vector3 At(Ref<NavAgent> agent) { return agent->transform().position(); }
    // Being near enough isn't sufficient: an agent that is still moving could slide past or be
    // pushed on.
    static bool HasArrived(Ref<NavAgent> agent) {
        return agent->remainingDistance() <= agent->stoppingDistance && agent->velocity() == Vector3();
    }
    bool AllArrive(const Agents& agents, float seconds) {
        return RunUntil([&] { return std::ranges::all_of(agents, HasArrived); }, seconds);
    }
};

TEST_F(NavigationTest, TheMeshKeepsClearOfSceneryAndOfNothingElse) {
    // The shelf is scenery and blocks. The trigger, the kinematic car, and the box that is itself
    // an agent must leave no hole, while the capsule without a body must.
    Box("Shelf", {4, 1.5f, 0}, {3, 3, 3});
    Box("Area", {-4, 0.5f, 0})->SetTrigger(true);
    WithBody(Box("Car", {0, 0.5f, 4}), true);
    Box("Hen", {0, 0.5f, -4})->gameObject().Add<NavAgent>();
    Spawn(R"({"position": [8, 0.5, 8], "components": {"CapsuleCollider": {}}})");
    // Before the first bake there is no mesh, so even the origin yields nothing.
    EXPECT_FALSE(Navigation::SamplePosition({}, 5));
    Bake();

    for (const Vector3& open : {Vector3(-4, 0, 0), Vector3(0, 0, 4), Vector3(0, 0, -4), Vector3(2, 0, 0)}) {
        // The query is raised by 0.3 and the answer must lie back on the floor. A missing result
        // turns into (9, 9, 9), which fails the comparison instead of reading an empty optional.
        EXPECT_THAT(Navigation::SamplePosition(open + Vector3(0, 0.3f, 0), 0.5f).value_or(Vector3(9)), Near(open));
    }
    // The shelf begins at x = 2.5, so from 2.8 a reach of 0.5 gets to 2.3, which is still too
    // close to its side to stand on.
    for (const Vector3& blocked :
         {Vector3(4, 0, 0), Vector3(2.8f, 0, 0), Vector3(8, 0, 8), Vector3(12.3f, 0, 0), Vector3(NaN)}) {
        EXPECT_FALSE(Navigation::SamplePosition(blocked, 0.5f));
    }
    EXPECT_TRUE(Navigation::SamplePosition({900, 0, 0}, Math::Infinity));
}

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacesItsWayAndStopsExactlyAtAnyFrameRate) {
    // At 4 m/s a frame of a quarter second covers a whole metre, so braking has to be worked out
    // ahead and not noticed on arrival.
    for (const float frame : {1 / 144.0f, 1 / 60.0f, 1 / 4.0f}) {
        for (const float stoppingDistance : {0.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << frame << " " << stoppingDistance);
            Launch();
            Bake();
            const auto agent = Agent({-5, 0, 1}, {5, 0, 1});
            agent->speed = 4;
            agent->stoppingDistance = stoppingDistance;
            EXPECT_FALSE(agent->isPathPending());
            EXPECT_NEAR(agent->remainingDistance(), 10, 0.01f);
            // The time limit only ends a walk that never arrives. The overshoot is checked after
            // every frame, as the end position alone would hide a step past the goal and back.
            while (!HasArrived(agent) && Time::time() < 5) {
                runtime().Step(frame);
                ASSERT_LT(At(agent).x, 5.03f);
            }
            // Distance over speed plus an allowance for gaining and losing speed: with a stopping
            // distance of 2 that is 8 / 4 + 0.4 = 2.4 s.
            EXPECT_NEAR(Time::time(), (10 - stoppingDistance) / 4 + 0.4f, 0.3f);
            EXPECT_THAT(At(agent), Near({5 - stoppingDistance, 0, 1}, 0.04f));
            EXPECT_THAT(agent->transform().forward(), Near(Axis::Right, 0.05f));
        }
    }
}

TEST_F(NavigationTest, AWalkAlongTheBorderOfTwoTilesEndsOnIt) {
    // Tiles are 4.8 m wide at the default cell size, and lie from the origin.
    const std::pair<Vector3, Vector3> walks[] = {
        {{0, 0, 0}, {3, 0, 0}},        {{-2, 0, 0}, {3, 0, 0}},         {{0, 0, -2}, {0, 0, 3}},
        {{4.8f, 0, -1}, {4.8f, 0, 2}}, {{-1, 0, -4.8f}, {3, 0, -4.8f}}, {{1, 0, 4.8f}, {-3, 0, 4.8f}},
    };
    // With tiles 4.8 wide from the origin, borders lie at 0 and ±4.8. These walks run along a
    // border, and several start on or cross a corner where four tiles meet.
    for (const auto& [from, to] : walks) {
        SCOPED_TRACE(testing::PrintToString(from) + " to " + testing::PrintToString(to));
        Launch();
        Bake();
        const auto agent = Agent(from, to);
        // Being put on a border must not shift the agent into one of the tiles.
        EXPECT_THAT(At(agent), Near(from, 0.01f));
        EXPECT_TRUE(AllArrive({agent}, 4));
        EXPECT_THAT(At(agent), Near(to, 0.05f));
    }
}

TEST_F(NavigationTest, AQueueFillsItsSlotsAndMovesUp) {
    // 0.65 is little more than the 0.55 that agents keep from each other in a later test, so the
    // neighbours in a tight queue almost touch.
    for (const float spacing : {0.65f, 1.0f}) {
        SCOPED_TRACE(spacing);
        Launch();
        Box("Counter", {0, 0.5f, 1}, {3, 1, 1});
        Bake();
        // Slot 0 is at the origin, half a metre before the counter's front, and the rest reach
        // away from it: at a spacing of 0.65 slot 3 lies at z = -1.95.
        const auto slot = [&](size_t index) { return Vector3(0, 0, -spacing * static_cast<float>(index)); };
        Agents queue;
        for (size_t i = 0; i < 8; ++i) {
            // Arrivals come from two directions, 0.2 s apart, so agents are still on their way
            // while others already stand.
            queue.push_back(Agent({i % 2 ? 6 : 0, 0, -10}, slot(i)));
            RunFor(0.2f);
        }
        while (!queue.empty()) {
            ASSERT_TRUE(AllArrive(queue, 8)) << queue.size();
            for (size_t i = 0; i < queue.size(); ++i) EXPECT_THAT(At(queue[i]), Near(slot(i), 0.12f));
            // The first one has to get out past those behind it. After the erase an agent's index
            // is one lower, so the same slot function moves it up.
            queue.front()->SetDestination({-8, 0, -10});
            queue.erase(queue.begin());
            for (size_t i = 0; i < queue.size(); ++i) queue[i]->SetDestination(slot(i));
        }
    }
}

TEST_F(NavigationTest, TwoStreamsPassThroughOneDoorTheSameWayEveryRun) {
    // Runs one full crossing from a fresh launch and returns the final places, so that a second
    // run can be compared with it.
    const auto cross = [&](float doorWidth) {
        Launch();
        Wall(doorWidth);
        Bake();
        Agents agents;
        for (int i = 0; i < 20; ++i) {
            // Integer division makes five columns and two rows on each side of the wall. For i =
            // 13: x = 6 % 5 - 2 = -1 and z = 3 + 1 = 4, so it starts at (-1, 0, 4) and goes to
            // (-1.5, 0, -8).
            const Vector3 start(i / 2 % 5 - 2, 0, (i % 2 ? 1 : -1) * (3 + i / 10));
            agents.push_back(Agent(start + Vector3(Random::Range(-0.1f, 0.1f), 0, 0), start * Vector3(1.5f, 0, -2)));
        }
        float closest = Math::Infinity;
        // Measures as well as asks: on every call it updates the smallest distance between two
        // agents, so a brief overlap at the door isn't missed.
        const auto areThrough = [&] {
            for (size_t i = 0; i < agents.size(); ++i) {
                for (size_t j = 0; j < i; ++j) closest = std::min(closest, glm::distance(At(agents[i]), At(agents[j])));
            }
            return std::ranges::all_of(agents, HasArrived);
        };
        EXPECT_TRUE(RunUntil(areThrough, 25)) << doorWidth;
        // They may squeeze past each other, but not walk through.
        EXPECT_GT(closest, 0.1f) << doorWidth;
        std::vector<Vector3> places;
        for (const auto& agent : agents) {
            EXPECT_THAT(At(agent), Near(agent->destination(), 0.12f));
            places.push_back(At(agent));
        }
        return places;
    };
    // Compared without tolerance. This needs the random offsets at the start to repeat after
    // Launch() as well as the walking itself.
    for (const float doorWidth : {0.9f, 1.2f, 2.0f}) EXPECT_EQ(cross(doorWidth), cross(doorWidth));
}

TEST_F(NavigationTest, AnAgentSentIntoFurnitureStopsAtTheNearestPlaceItCanStand) {
    // The table's top and the cupboard's inside are large enough to stand on, but out of reach.
    for (const float height : {0.8f, 3.0f}) {
        Launch();
        Box("Furniture", {0, height / 2, 0}, {4, height, 4});
        Bake();
        // The goal is inside the furniture and nearest to its side at x = 2, while the agent comes
        // from x = -6 and has to walk round to the far side.
        const auto agent = Agent({-6, 0, 0}, {0.8f, 0.7f, 0.2f});
        ASSERT_TRUE(AllArrive({agent}, 6));
        // 2.35 is the side at x = 2 plus the clearance that the mesh keeps from scenery.
        EXPECT_THAT(At(agent), Near({2.35f, 0, 0.2f}, 0.12f));
    }
}

TEST_F(NavigationTest, SceneryThatAppearsAfterTheBakeCarvesTheMeshUntilItGoes) {
    // The building will reach z = 1.5 and this wall begins at 1.55, so nobody can pass between
    // them and the way round lies on the other side.
    Box("Wall", {0, 1, 1.6f}, {8, 2, 0.1f});
    Bake();
    const auto walker = Agent({-9, 0, 0}, {9, 0, 0});
    const auto bystander = Agent({0.2f, 0, 1}, {0.2f, 0, 1});
    // Lets both agents get going on the whole mesh before the building cuts it.
    RunFor(0.2f);
    const auto building = Box("Building", {0, 1, 0}, {6, 2, 3});
    // The hole must be there at once, without a frame in between.
    EXPECT_FALSE(Navigation::SamplePosition({}, 0.5f));
    EXPECT_TRUE(RunUntil([&] {
        // Agents stand at y = 0, exactly on the level of the building's underside. Raising the
        // point by a metre puts it clearly within the building's height.
        EXPECT_FALSE(building->bounds().Contains(At(walker) + Axis::Up));
        return HasArrived(walker);
    }));
    EXPECT_THAT(At(walker), Near({9, 0, 0}, 0.05f));
    EXPECT_FALSE(building->bounds().Contains(At(bystander) + Axis::Up));

    building->gameObject().SetActive(false);
    RunFor(0.3f);
    walker->SetDestination({-9, 0, 0});
    // The full 18 metres in a straight line show that the hole has closed again and the path no
    // longer bends round it.
    EXPECT_NEAR(walker->remainingDistance(), 18, 0.3f);
}

TEST_F(NavigationTest, AnAgentThatIsBuiltOverStaysOnItsSideOfTheWall) {
    Wall(0);
    Bake();
    const auto agent = Make<NavAgent>();
    // The wall's near face is at z = -0.1. The building grows over this spot until it touches that
    // face, so the shortest way out would lead through the wall.
    agent->Warp({0, 0, -0.6f});
    const auto building = Box("Building", {0, 0, -1.6f}, {5, 1.6f, 3});
    for (int frame = 0; frame <= 30; ++frame) {
        // Grows from nothing to full size over 31 frames, so the agent is pushed a little at a
        // time.
        building->transform().SetLocalScale(Vector3(static_cast<float>(frame) / 30));
        RunFrames(1);
    }
    RunFor(0.5f);
    EXPECT_LT(At(agent).z, 0);
    EXPECT_NEAR(At(agent).y, 0, 0.01f);
    // The building is centred on floor height, so here the agent's own position can be tested
    // without raising it.
    EXPECT_FALSE(building->bounds().Contains(At(agent)));
}

TEST_F(NavigationTest, TheLowerPriorityNumberKeepsItsLine) {
    Bake();
    const Agents agents{Agent({-5, 0, 1}, {5, 0, 1}), Agent({5, 0, 1.05f}, {-5, 0, 1.05f})};
    agents[0]->avoidancePriority = 1;
    float swerves[2] = {};
    EXPECT_TRUE(RunUntil([&] {
        // Both swerves are measured from z = 1, which adds 0.05 to the second agent's at most.
        for (const int i : {0, 1}) swerves[i] = std::max(swerves[i], std::abs(At(agents[i]).z - 1));
        return std::ranges::all_of(agents, HasArrived);
    }));
    EXPECT_LT(swerves[0], 0.05f);
    EXPECT_GT(swerves[1], 0.4f);
}

TEST_F(NavigationTest, AgentsSentToOneSpotStandStillAroundItAndTakeTurns) {
    Bake();
    Agents agents{Agent({-3, 0, 0}, {}), Agent({4, 0, 0}, {}), Agent({0, 0, 5}, {}), Agent({0, 0, 6}, {})};
    while (!agents.empty()) {
        RunFor(4);
        // Those that can't reach the spot must give up and stand, not go on pushing or circling.
        for (const auto& agent : agents) EXPECT_EQ(agent->velocity(), Vector3());
        // At least one must have arrived. Taking it away frees the spot, and the next pass expects
        // another agent to have moved in without a new order.
        const auto first = std::ranges::find_if(agents, HasArrived);
        ASSERT_NE(first, agents.end());
        (*first)->gameObject().SetActive(false);
        agents.erase(first);
    }
}

TEST_F(NavigationTest, AgentsPutDownOnOneSpotDrawApart) {
    Bake();
    Agents agents;
    for (int i = 0; i < 5; ++i) {
        agents.push_back(Make<NavAgent>());
        // All five share exactly the same point, so there is no direction between them to push
        // along.
        agents.back()->transform().SetPosition({2, 0, 2});
        // Three of them are stopped, and must still give way to the others.
        agents.back()->SetStopped(i % 2 == 0);
    }
    RunFor(0.5f);
    for (size_t i = 0; i < agents.size(); ++i) {
        for (size_t j = i + 1; j < agents.size(); ++j) {
            EXPECT_GT(glm::distance(At(agents[i]), At(agents[j])), 0.55f) << i << " and " << j;
        }
        EXPECT_LT(glm::distance(At(agents[i]), {2, 0, 2}), 1.5f);
    }
}

TEST_F(NavigationTest, AgentsWalkAroundAnObstacleAndAreNeverInsideIt) {
    Bake();
    const auto obstacle = Make<NavObstacle>();
    obstacle->transform().SetPosition({0, 0, 1});
    // One passes it, one is sent to where it stands, and one waits where it will walk.
    const Agents agents{Agent({-5, 0, 1}, {5, 0, 1}), Agent({0, 0, 6}, {0, 0, 1}), Agent({3, 0, 3}, {3, 0, 3})};
    float nearest = Math::Infinity;
    // Keeps the smallest distance over both phases of the test, so the one check near the end
    // covers the obstacle at rest and in motion.
    const auto watch = [&] {
        for (const auto& agent : agents) {
            nearest = std::min(nearest, glm::distance(At(agent), obstacle->transform().position()));
        }
    };
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        watch();
    }
    EXPECT_THAT(At(agents[0]), Near({5, 0, 1}, 0.05f));
    // The obstacle occupies this agent's goal, so close by is the best it can do.
    EXPECT_LT(glm::distance(At(agents[1]), {0, 0, 1}), 0.8f);
    // It walks through the one that waits, which steps aside and then goes back.
    for (float z = 1; z < 6; z += 3 / 60.0f) {
        obstacle->transform().SetPosition({3, 0, z});
        RunFrames(1);
        watch();
    }
    EXPECT_GT(nearest, 0.59f);
    EXPECT_TRUE(AllArrive({agents[2]}, 3));
    EXPECT_THAT(At(agents[2]), Near({3, 0, 3}, 0.05f));
}

TEST_F(NavigationTest, StoppingKeepsThePathWhileWarpingAndDisablingDropIt) {
    Bake();
    const auto agent = Agent({}, {8, 0, 0});
    RunFor(0.5f);
    agent->SetStopped(true);
    const Vector3 halt = At(agent);
    RunFor(0.5f);
    // Exact equality: a stopped agent may not creep.
    EXPECT_EQ(At(agent), halt);
    agent->SetStopped(false);
    // Moving the transform, unlike Warp(), keeps the destination, so the agent walks on from the
    // new place.
    agent->transform().SetPosition({6, 0, 3});
    EXPECT_TRUE(AllArrive({agent}, 2));
    EXPECT_THAT(At(agent), Near({8, 0, 0}, 0.05f));

    agent->SetDestination({});
    // Warp() forgets the destination just set and also brings the agent down to the mesh from 0.4
    // above it.
    agent->Warp({-3, 0.4f, 0});
    RunFor(0.5f);
    EXPECT_THAT(At(agent), Near({-3, 0, 0}));

    agent->SetDestination({});
    agent->SetEnabled(false);
    // A disabled agent is put exactly where it is told, even in the air. Enabling it again sets it
    // on the mesh below.
    agent->Warp({1, 2, 3});
    RunFor(0.5f);
    EXPECT_THAT(At(agent), Near({1, 2, 3}));
    agent->SetEnabled(true);
    RunFor(0.5f);
    EXPECT_THAT(At(agent), Near({1, 0, 3}));
}

TEST_F(NavigationTest, BadInputIsLoggedAndAnAgentOutlivesItsMesh) {
    const auto agent = Make<NavAgent>();
    EXPECT_FALSE(agent->SetDestination({}));
    const auto surface = Make<NavSurface>();
    surface->Bake();
    // A cell size of zero has to be refused, not divided by. It is put right below, before the
    // bake that the rest of the test uses.
    surface->cellSize = 0;
    surface->Bake();
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);
    surface->cellSize = 0.1f;
    Floor(10);
    surface->Bake();
    EXPECT_FALSE(agent->SetDestination(Vector3(NaN)));
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    EXPECT_FALSE(agent->SetDestination({}));
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 3u);

    agent->Warp({});
    agent->SetDestination({1e9f, 0, 0});
    // The agent spends five frames with a speed that isn't a number. Were its position spoiled by
    // that, it could not reach the last goal.
    agent->speed = NaN;
    RunFrames(5);
    agent->speed = 3;
    agent->SetDestination({3, 0, 0});
    // Without its mesh the agent keeps its order and waits. After the new bake it walks to the
    // goal without a second SetDestination().
    surface->SetEnabled(false);
    RunFrames(5);
    EXPECT_TRUE(agent->isPathPending());
    surface->SetEnabled(true);
    surface->Bake();
    RunFor(2);
    EXPECT_THAT(At(agent), Near({3, 0, 0}, 0.05f));
}

} // namespace
} // namespace Engine
