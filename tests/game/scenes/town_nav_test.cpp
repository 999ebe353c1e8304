// Walkers in the real town: the mesh comes with the scene, a walker gets from the office door to
// the lot without passing through a building, and loading the town again reuses the mesh.
#include <gtest/gtest.h>

#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"

namespace {

class TownNavTest : public SceneTest {};

bool Inside(glm::vec3 p, const TownLayout::Box& b) {
    const glm::vec3 d = glm::abs(p - b.position) - b.size * 0.5f;
    return d.x < 0 && d.z < 0 && p.y < b.position.y + b.size.y * 0.5f;
}

TEST_F(TownNavTest, AWalkerGoesFromTheOfficeDoorToTheLot) {
    Load(kTownScene);
    ASSERT_NE(NavMesh::Current(), nullptr);
    const TownLayout& layout = TownLayout::Shipped();
    const glm::vec3 door = layout.FindPoint("officeDoor")->position;
    const glm::vec3 spot = layout.FindPoint("parking_2")->position;

    GameObject* go = GameObject::Create("Walker", nullptr);
    go->transform().setPosition(door);
    NavMeshAgent* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->speed = 3;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination(spot));
    for (int i = 0; i < 60 * 30 && !agent->reached(); ++i) {
        Engine::Get().Frame();
        const glm::vec3 p = agent->transform().position();
        for (const TownLayout::Box& b : layout.boxes) {
            if (b.collider && b.position.y + b.size.y * 0.5f > 0.5f) {
                ASSERT_FALSE(Inside(p, b)) << b.name;
            }
        }
    }
    ASSERT_TRUE(agent->reached());
    EXPECT_LE(glm::distance(agent->transform().position(), spot), 0.6f);

    // The office stands between its door and the service building: nothing inside it to stand on.
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(layout.FindPoint("officeDoor")->position + glm::vec3(0, 0, 6), hit, 3));

    Load(kTownScene);
    ASSERT_NE(NavMesh::Current(), nullptr);
    EXPECT_TRUE(NavMesh::Current()->builtFromCache());
}

}  // namespace
