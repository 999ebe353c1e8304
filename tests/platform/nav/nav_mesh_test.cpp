// The navigation mesh built from a scene's static boxes: paths around what stands in the way,
// targets that cannot be reached, nearest walkable points, the run's cache and carved obstacles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_test_world.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {

using namespace navtest;

class NavMeshTest : public EngineTest {};

const glm::vec3 kWest(-10, 0, 0), kEast(10, 0, 0);
const glm::vec3 kWallCenter(0, 1.5f, 0), kWallSize(2, 3, 12);

TEST_F(NavMeshTest, PathGoesAroundAWallKeepingTheWalkersRadius) {
    FloorWithWall();
    ASSERT_TRUE(BuildFromScene());
    const float radius = NavMesh::Current()->input().settings.agentRadius;

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);  // at least one turn at an end of the wall
    EXPECT_LT(glm::distance(path.corners.front(), kWest), 0.2f);
    EXPECT_LT(glm::distance(path.corners.back(), kEast), 0.2f);
    // Round an end of the wall (6 m off the straight line): longer than 2 * sqrt(10^2 + 6^2).
    EXPECT_GT(path.length(), 2 * std::sqrt(100.0f + 36.0f));
    // Half a cell of rounding allowed.
    EXPECT_GE(ClosestApproach(path, kWallCenter, kWallSize), radius - 0.15f);
    // Nothing to walk on on top of the wall.
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 3, 0}, hit, 0.5f));
}

TEST_F(NavMeshTest, OnlyStaticSolidBoxesStandInTheWay) {
    Floor({0, 0}, {40, 40});
    StaticBox("Sensor", {0, 1, 0}, {2, 2, 30})->GetComponent<BoxCollider>()->isTrigger = true;
    StaticBox("Crate", {0, 1, 5}, {2, 2, 30})->AddComponent<Rigidbody>();
    GameObject* off = StaticBox("Switched off", {0, 1, -5}, {2, 2, 30});
    off->GetComponent<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(BuildFromScene());
    EXPECT_EQ(NavMesh::Current()->input().boxes.size(), 1u);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, UnreachableTargetsGiveNoPath) {
    // Two floors 4 m apart: nothing joins them.
    Floor({-12, 0}, {20, 20}, "West");
    Floor({12, 0}, {20, 20}, "East");
    ASSERT_TRUE(BuildFromScene());
    struct Case {
        const char* what;
        glm::vec3 target;
        NavMeshPathStatus status;
        size_t corners;
    };
    const Case cases[] = {
        {"across the gap", {12, 0, 0}, NavMeshPathStatus::PathPartial, 2},
        {"far off the mesh", {0, 0, 60}, NavMeshPathStatus::PathInvalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath({-12, 0, 0}, c.target, path));
        EXPECT_EQ(path.status, c.status);
        EXPECT_GE(path.corners.size(), c.corners);
        // A partial path stops at the edge of the floor it starts on.
        if (!path.corners.empty()) {
            EXPECT_LT(path.corners.back().x, -1.9f);
        }
    }
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestWalkablePointWithinTheRadius) {
    FloorWithWall();
    ASSERT_TRUE(BuildFromScene());
    const NavBuildSettings& settings = NavMesh::Current()->input().settings;
    struct Case {
        const char* what;
        glm::vec3 source;
        float maxDistance;
        int areaMask;
        bool found;
        float minDistance, maxFound;  // of the hit
    };
    // The wall's face is 1 m from its middle, the walkable area another radius (in whole cells)
    // further.
    const float toEdge = 1 + std::ceil(settings.agentRadius / settings.cellSize) * settings.cellSize;
    const Case cases[] = {
        {"on the floor", {5, 0, 3}, 1, NavMesh::kAllAreas, true, 0, 0.15f},
        {"above the floor", {5, 1, 3}, 1.5f, NavMesh::kAllAreas, true, 0.85f, 1.15f},
        {"inside the wall", {0, 0, 0}, 3, NavMesh::kAllAreas, true, toEdge - 0.3f, toEdge + 0.3f},
        {"inside the wall, radius too small", {0, 0, 0}, 1, NavMesh::kAllAreas, false, 0, 0},
        {"high above", {5, 10, 3}, 2, NavMesh::kAllAreas, false, 0, 0},
        {"walkable area masked out", {5, 0, 3}, 1, 0, false, 0, 0},
        {"walkable area by its bit", {5, 0, 3}, 1, 1 << NavMesh::kWalkableArea, true, 0, 0.15f},
        {"no radius given", {5, 0, 3}, NAN, NavMesh::kAllAreas, false, 0, 0},
        {"no point given", {NAN, 0, 3}, 1, NavMesh::kAllAreas, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, c.areaMask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_GE(hit.distance, c.minDistance);
        EXPECT_LE(hit.distance, c.maxFound);
        EXPECT_NEAR(glm::distance(hit.position, c.source), hit.distance, 1e-4f);
        EXPECT_NEAR(hit.position.y, 0, 0.15f);
        EXPECT_EQ(hit.mask, 1);
    }
}

TEST_F(NavMeshTest, QueriesWithoutAMeshFailAndSaySoOnce) {
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    int warnings = 0;
    for (const std::string& line : Log::Lines()) warnings += line.find("no navigation mesh") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Nothing to walk on is an error, not an empty mesh.
    EXPECT_FALSE(NavMesh::Build({}));
    EXPECT_EQ(NavMesh::Current(), nullptr);
}

TEST_F(NavMeshTest, TheSameGeometryIsBuiltOncePerRun) {
    FloorWithWall();
    NavBuildInput input = NavBuildInput::FromStaticColliders(kWalkableTop);
    input.settings.cellSize = 0.31f;  // an input no other test builds
    ASSERT_TRUE(NavMesh::Build(input));
    EXPECT_FALSE(NavMesh::Current()->builtFromCache());
    NavMeshPath first;
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, first));
    const std::uint64_t version = NavMesh::version();

    Engine::Reset();
    EXPECT_EQ(NavMesh::Current(), nullptr);
    ASSERT_TRUE(NavMesh::Build(input));
    EXPECT_TRUE(NavMesh::Current()->builtFromCache());
    EXPECT_GT(NavMesh::version(), version);
    NavMeshPath again;
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, again));
    EXPECT_EQ(again.corners, first.corners);

    input.boxes.pop_back();  // the wall gone: other geometry
    ASSERT_TRUE(NavMesh::Build(input));
    EXPECT_FALSE(NavMesh::Current()->builtFromCache());
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, again));
    EXPECT_EQ(again.corners.size(), 2u);
}

TEST_F(NavMeshTest, ACarvedObstacleIsWalkedAroundUntilItGoes) {
    Floor({0, 0}, {40, 40});
    ASSERT_TRUE(BuildFromScene());
    const float radius = NavMesh::Current()->input().settings.agentRadius;
    const glm::vec3 carSize(2, 1.5f, 4.5f);
    GameObject* car = GameObject::Create("ParkedCar");
    car->transform().setPosition({0, 0.75f, 0});
    car->AddComponent<NavMeshObstacle>()->size = carSize;  // before any frame: queries carve it

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, path));
    EXPECT_GE(path.corners.size(), 3u);
    EXPECT_GE(ClosestApproach(path, {0, 0.75f, 0}, carSize), radius - 0.15f);
    EXPECT_GT(NavMesh::Current()->carvedTileCount(), 0);

    car->SetActive(false);
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, path));
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_EQ(NavMesh::Current()->carvedTileCount(), 0);
}

TEST_F(NavMeshTest, AMovingObstacleCarvesOnlyOnceItStandsStill) {
    Floor({0, 0}, {40, 40});
    ASSERT_TRUE(BuildFromScene());
    GameObject* car = GameObject::Create("DrivenCar");
    car->transform().setPosition({0, 0.75f, 12});
    NavMeshObstacle* obstacle = car->AddComponent<NavMeshObstacle>();
    obstacle->size = {2, 1.5f, 4.5f};
    Frames(1);
    auto blocked = [] {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(kWest, kEast, path));
        return path.corners.size() > 2;
    };
    EXPECT_FALSE(blocked());  // parked away from the line
    // Driven onto the line: carves nothing while it moves, then after half a second of standing.
    for (int i = 0; i < 12; ++i) {
        car->transform().Translate({0, 0, -1});
        Frames(1);
        EXPECT_FALSE(blocked()) << i;
    }
    Engine::Get().RunSeconds(obstacle->carvingTimeToStationary + 0.05);
    EXPECT_TRUE(blocked());
    obstacle->carving = false;
    EXPECT_FALSE(blocked());
}

// A parked car rocks on its springs by hundredths of a degree. Its footprint's outline then starts
// at another corner, or gains one, from frame to frame, yet it stands still and must carve.
TEST_F(NavMeshTest, AParkedObstacleThatOnlyTremblesStillCarves) {
    Floor({0, 0}, {40, 40});
    ASSERT_TRUE(BuildFromScene());
    GameObject* car = GameObject::Create("ParkedCar");
    car->transform().setPosition({0, 0.75f, 0});
    NavMeshObstacle* obstacle = car->AddComponent<NavMeshObstacle>();
    obstacle->size = {2, 1.5f, 4.5f};
    Frames(1);
    car->transform().Translate({0, 0, 0.5f});  // just pulled up: it must stand still a while
    const int frames = static_cast<int>((obstacle->carvingTimeToStationary + 0.2f) * 60);
    for (int i = 0; i < frames; ++i) {
        const float sway = (i % 2 == 0 ? 1.0f : -1.0f) * 0.02f;
        car->transform().setRotation(Transform::FromEuler(glm::vec3(sway * 3, sway, sway * 2)));
        Frames(1);
    }
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kWest, kEast, path));
    EXPECT_GE(path.corners.size(), 3u) << "the path runs through the parked car";
    EXPECT_GT(NavMesh::Current()->carvedTileCount(), 0);
}

// A walker with a body (the player) follows the path's corners: wherever it comes from and however
// the car stands, the path keeps the walkers' radius from the car, or the body would catch on it.
TEST_F(NavMeshTest, PathsAroundAParkedCarKeepTheWalkersRadius) {
    Floor({0, 0}, {80, 80});
    ASSERT_TRUE(BuildFromScene());
    const float radius = NavMesh::Current()->input().settings.agentRadius;
    const glm::vec3 at(0.3f, 0.75f, 0.2f), size(1.6f, 1.0f, 3.6f);
    for (const float yaw : {0.0f, 45.0f, 88.0f, 90.0f}) {
        GameObject* car = GameObject::Create("ParkedCar");
        car->transform().setPosition(at);
        car->transform().setRotation(Transform::FromEuler(glm::vec3(0, yaw, 0)));
        car->AddComponent<NavMeshObstacle>()->size = size;
        const glm::quat toCar = glm::inverse(car->transform().rotation());
        float closest = INFINITY;
        for (float a = 0; a < 360; a += 15) {
            const glm::vec3 from(15 * std::cos(glm::radians(a)), 0, 15 * std::sin(glm::radians(a)));
            // Across to the other side, and up to the car itself (its side is where that ends).
            for (const glm::vec3 to : {glm::vec3(-from.x, 0, -from.z), glm::vec3(at.x, 0, at.z)}) {
                NavMeshPath path;
                NavMesh::CalculatePath(from, to, path);
                for (size_t i = 1; i < path.corners.size(); ++i)
                    for (int k = 0; k <= 50; ++k) {
                        const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], k / 50.0f);
                        const glm::vec3 local = toCar * (glm::vec3(p.x, at.y, p.z) - at);
                        closest = std::min(closest, GroundDistanceToBox(local, glm::vec3(0), size));
                    }
            }
        }
        EXPECT_GE(closest, radius) << "a path comes within " << closest << " of a car turned " << yaw;
        Destroy(car);
        Frames(1);
    }
}

}  // namespace
