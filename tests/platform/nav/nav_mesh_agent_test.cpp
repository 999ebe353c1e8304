// Agents walking a scene headless: arriving within the stopping distance, turning at their
// angular speed, stopping and warping, going round a car parked in their way, repeating exactly.
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_test_world.h"
#include "support/engine_fixture.h"

namespace {

using namespace navtest;

class NavMeshAgentTest : public EngineTest {
protected:
    // The transform is set before the component is added, so the agent begins from the requested
    // spot. Tests build the mesh before calling this.
    static NavMeshAgent* Agent(glm::vec3 at, float yawDegrees = 0) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().setPosition(at);
        go->transform().setEulerAngles({0, yawDegrees, 0});
        return go->AddComponent<NavMeshAgent>();
    }
    // Heading in degrees from -180 to 180: 0 faces +z and 90 faces +x. It jumps at the ends of
    // that range, so differences between two headings have to be wrapped.
    static float Yaw(const NavMeshAgent* agent) {
        const glm::vec3 f = agent->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

// The box that clearance is measured against. It covers x from -1 to 1 and z from -6 to 6, so it
// blocks the straight line from (-10, 0, 0) to (10, 0, 0).
const glm::vec3 kWallCenter(0, 1.5f, 0), kWallSize(2, 3, 12);

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsAtTheStoppingDistance) {
    FloorWithWall();
    ASSERT_TRUE(BuildFromScene());
    NavMeshAgent* agent = Agent({-10, 0, 0}, -90);  // facing away from the target
    agent->speed = 3;
    agent->angularSpeed = 180;
    agent->stoppingDistance = 1.5f;
    const glm::vec3 target(10, 0, 0);
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->reached());
    const float planned = agent->remainingDistance();
    EXPECT_NEAR(planned, agent->path().length(), 0.2f);

    float last = planned, lastYaw = Yaw(agent);
    int frames = 0;
    // At 60 frames a second this allows 20 s, so an agent that gets stuck fails the test instead
    // of hanging it.
    while (!agent->reached() && frames < 60 * 20) {
        Frames(1);
        ++frames;
        const float left = agent->remainingDistance();
        EXPECT_LE(left, last + 1e-3f) << frames;
        last = left;
        // The remainder takes the short way round: from 179 to -179 degrees is a turn of 2, not
        // 358. At 180 degrees a second a frame may turn at most 3.
        const float turned = std::abs(std::remainder(Yaw(agent) - lastYaw, 360.0f));
        EXPECT_LE(turned, 180.0f / 60 + 0.01f) << frames;
        lastYaw = Yaw(agent);
        EXPECT_GT(GroundDistanceToBox(agent->transform().position(), kWallCenter, kWallSize), 0.05f) << frames;
    }
    ASSERT_TRUE(agent->reached());
    // Walked at its speed, the path less the stopping distance.
    EXPECT_NEAR(frames / 60.0f, (planned - 1.5f) / 3, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    // Arriving drops the path, but the distance still reads as within the stopping distance, so
    // callers that compare the two also see the arrival.
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance);
    EXPECT_NEAR(glm::distance(agent->transform().position(), target), 1.5f, 0.25f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    // It stays put once there.
    const glm::vec3 there = agent->transform().position();
    Frames(10);
    EXPECT_EQ(agent->transform().position(), there);
}

TEST_F(NavMeshAgentTest, StopKeepsThePathAndWarpDropsIt) {
    Floor({0, 0}, {40, 40});
    ASSERT_TRUE(BuildFromScene());
    NavMeshAgent* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Frames(30);
    const glm::vec3 halted = agent->transform().position();
    EXPECT_GT(halted.x, -10);
    agent->Stop();
    Frames(30);
    // An exact comparison: after Stop the agent must not coast even a little.
    EXPECT_EQ(agent->transform().position(), halted);
    EXPECT_TRUE(agent->hasPath());
    agent->Resume();
    Frames(1);
    EXPECT_GT(agent->transform().position().x, halted.x);

    // The floor ends at z = 20, so there is no mesh near this point. A refused warp changes
    // nothing, and the path survives it.
    EXPECT_FALSE(agent->Warp({0, 0, 60}));  // nowhere to stand
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(agent->Warp({5, 1, 5}));
    // The requested point is 1 m above the floor; the agent is put on the mesh below it.
    EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(5, 0, 5)), 0, 0.15f);
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance is infinite rather than 0, so a warped agent is not mistaken for
    // one that has arrived.
    EXPECT_EQ(agent->remainingDistance(), INFINITY);
    const glm::vec3 warped = agent->transform().position();
    Frames(10);
    EXPECT_EQ(agent->transform().position(), warped);
}

TEST_F(NavMeshAgentTest, AgentsOffTheMeshOrSwitchedOffGoNowhere) {
    // The floors cover x from -22 to -2 and from 2 to 22, which leaves a 4 m gap that nothing
    // bridges.
    Floor({-12, 0}, {20, 20}, "West");
    Floor({12, 0}, {20, 20}, "East");
    ASSERT_TRUE(BuildFromScene());

    NavMeshAgent* across = Agent({-12, 0, 0});
    EXPECT_FALSE(across->SetDestination({12, 0, 0}));
    EXPECT_FALSE(across->hasPath());
    // The status tells why the call failed, but the partial route is not kept, so the agent does
    // not set off towards the gap.
    EXPECT_EQ(across->pathStatus(), NavMeshPathStatus::PathPartial);

    NavMeshAgent* lost = Agent({0, 0, 60});
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_TRUE(Log::Contains("not close enough to the navigation mesh"));
    EXPECT_FALSE(lost->SetDestination({-12, 0, 0}));

    // Both this spot and its target lie on the west floor, so being switched off is the only
    // reason for the refusal.
    NavMeshAgent* off = Agent({-12, 0, 5});
    off->setEnabled(false);
    EXPECT_FALSE(off->SetDestination({-12, 0, -5}));
    EXPECT_TRUE(Log::Contains("SetDestination on an agent that is not active"));

    const glm::vec3 a = across->transform().position(), b = off->transform().position();
    Frames(30);
    EXPECT_EQ(across->transform().position(), a);
    EXPECT_EQ(off->transform().position(), b);
}

// A car parks across the agent's way after it set off; it re-plans and walks round.
std::vector<glm::vec3> WalkPastAParkingCar() {
    Floor({0, 0}, {40, 40});
    EXPECT_TRUE(BuildFromScene());
    GameObject* go = GameObject::Create("Walker");
    // Starting 0.3 m to one side makes the two ways round the car differ in length, so the choice
    // between them is not a tie.
    go->transform().setPosition({-10, 0, 0.3f});
    NavMeshAgent* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = 2;
    EXPECT_TRUE(agent->SetDestination({10, 0, 0}));
    std::vector<glm::vec3> positions;
    // Half a second at 2 m/s covers at most 1 m, so the walker is still far from the origin when
    // the car appears there.
    for (int i = 0; i < 30; ++i) {
        Engine::Get().Frame();
        positions.push_back(agent->transform().position());
    }
    GameObject* car = GameObject::Create("ParkedCar");
    car->transform().setPosition({0, 0.75f, 0});
    car->transform().setEulerAngles({0, 10, 0});
    car->AddComponent<NavMeshObstacle>()->size = {2, 1.5f, 4.5f};
    // Another 15 s at most, enough for 30 m at this speed, while the straight walk is about 20 m.
    for (int i = 0; i < 60 * 15 && !agent->reached(); ++i) {
        Engine::Get().Frame();
        positions.push_back(agent->transform().position());
    }
    EXPECT_TRUE(agent->reached());
    return positions;
}

TEST_F(NavMeshAgentTest, ACarParkedInTheWayIsWalkedAround) {
    const std::vector<glm::vec3> walk = WalkPastAParkingCar();
    // The car's footprint (turned 10 degrees) lies within 1.4 m of its centre line on x.
    float widest = 0;
    for (const glm::vec3& p : walk) {
        // An upright box around the turned car: its half width is cos 10 * 1 + sin 10 * 2.25 =
        // 1.38 and its half length 2.39, which fit within 1.4 and 2.4.
        EXPECT_GT(GroundDistanceToBox(p, {0, 0.75f, 0}, {2.8f, 1.5f, 4.8f}), 0.0f) << p.x << "," << p.z;
        // Only positions beside the car count, within 1 m of its centre on x.
        if (std::abs(p.x) < 1) widest = std::max(widest, std::abs(p.z));
    }
    EXPECT_GT(widest, 2.2f);  // went past an end of the car
    EXPECT_NEAR(walk.back().x, 10, 0.2f);
}

TEST_F(NavMeshAgentTest, TheSameRunGivesTheSamePositions) {
    const std::vector<glm::vec3> first = WalkPastAParkingCar();
    // Clears the first walker and car, so the second run starts from an empty scene.
    Engine::Reset();
    const std::vector<glm::vec3> second = WalkPastAParkingCar();
    EXPECT_TRUE(NavMesh::Current()->builtFromCache());
    // Compares exactly, without tolerance, and covers the number of frames too, so a mesh taken
    // from the cache must lead to the very same walk as a newly built one.
    EXPECT_EQ(first, second);
}

}  // namespace
