// The town built from its layout: every named place exists where the data puts it, the ground
// holds the player up, the managers are in place and the market is a short walk from the office.
#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "platform/core/engine.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"

namespace {

class TownSceneTest : public SceneTest {};

TEST_F(TownSceneTest, EveryPointAndBoxOfTheLayoutIsInTheScene) {
    Load(kTownScene);
    const TownLayout& layout = TownLayout::Shipped();
    for (const TownLayout::Point& p : layout.points) {
        GameObject* go = GameObject::Find(p.name);
        ASSERT_NE(go, nullptr) << p.name;
        EXPECT_NEAR(glm::distance(go->transform().position(), p.position), 0.0f, 1e-4f) << p.name;
    }
    for (const TownLayout::Box& b : layout.boxes) {
        GameObject* go = GameObject::Find(b.name);
        ASSERT_NE(go, nullptr) << b.name;
        EXPECT_NE(go->GetComponent<Renderer>(), nullptr) << b.name;
        EXPECT_EQ(go->GetComponent<BoxCollider>() != nullptr, b.collider) << b.name;
    }
    GameManager* gm = FindObjectOfType<GameManager>();
    ASSERT_TRUE(gm->containerBed);
    ASSERT_TRUE(gm->houseBed);
    EXPECT_EQ(gm->containerBed->exitPoint->name(), "containerBedExit");
    EXPECT_EQ(gm->houseBed->exitPoint->name(), "houseBedExit");
    gm->data.isHouseBuy = 1;
    EXPECT_EQ(gm->GetBed(), gm->houseBed.get());
    gm->data.isHouseBuy = 0;
    EXPECT_EQ(gm->GetBed(), gm->containerBed.get());
}

TEST_F(TownSceneTest, TheGroundAndRoadsHoldThePlayerUp) {
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    CharacterBody* body = EventManager::PlayerEvents.Player->GetComponent<CharacterBody>();
    ASSERT_NE(body, nullptr);
    // On the lot, on a road and on the grass.
    for (const char* name : {"parking_1", "busStop_Town", "junkyard"}) {
        SCOPED_TRACE(name);
        const glm::vec3 at = TownLayout::Shipped().FindPoint(name)->position;
        body->Teleport(at + glm::vec3(0, 0.5f, 0), glm::quat(1, 0, 0, 0));
        Seconds(2);
        EXPECT_TRUE(body->isGrounded());
        EXPECT_NEAR(body->transform().position().y, at.y, 0.06f);
    }
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(glm::vec3(60, 5, 30), glm::vec3(0, -1, 0), hit, 10)) << "the market lot is solid";
}

TEST_F(TownSceneTest, AContinuedGameHandsThePlayerTheControls) {
    GameData data;
    data.firstLogin = 1;
    data.playerPos = TownLayout::Shipped().FindPoint("carMarket")->position;  // open ground all round
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    GameObject* player = EventManager::PlayerEvents.Player.get();
    const glm::vec3 before = player->transform().position();
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    Seconds(2);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    EXPECT_GT(glm::distance(player->transform().position(), before), 5.0f) << "the player walks";
}

TEST_F(TownSceneTest, TheMarketIsUnderAMinutesWalkFromTheOffice) {
    const TownLayout& layout = TownLayout::Shipped();
    const float walkSpeed = 5;  // metres a second, the walking body's default
    const glm::vec3 door = layout.FindPoint("officeDoor")->position;
    const glm::vec3 market = layout.FindPoint("carMarket")->position;
    // Along the roads: out to the main road, along it, then up to the market.
    const float byRoad = std::abs(door.z) + std::abs(market.x - door.x) + std::abs(market.z);
    EXPECT_LT(byRoad / walkSpeed, 60.0f);
}

}  // namespace
