// The town built from its layout: every named place exists where the data puts it, the ground
// holds the player up and the edge holds the player in, every scene holds the components it is
// made of, the interface sounds play and the market is a short walk from the office.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/office.h"
#include "game/business/office_area.h"
#include "game/business/office_obj.h"
#include "game/frame/audio_manager.h"
#include "game/frame/auto_save_system.h"
#include "game/frame/cash_displayer.h"
#include "game/frame/dev_console.h"
#include "game/frame/game_entryer.h"
#include "game/frame/game_saver.h"
#include "game/frame/game_version_text.h"
#include "game/frame/language_senteces.h"
#include "game/frame/main_menu.h"
#include "game/frame/pool_manager.h"
#include "game/frame/scene_loader.h"
#include "game/frame/settings_manager.h"
#include "game/frame/settings_panel.h"
#include "game/frame/skill_manager.h"
#include "game/frame/skill_panel.h"
#include "game/frame/skill_slot.h"
#include "game/frame/time_manager.h"
#include "game/frame/volume_manager.h"
#include "game/player/input_manager.h"
#include "game/player/player_pos_setter.h"
#include "game/ui/dev_panel.h"
#include "game/ui/game_panel.h"
#include "game/ui/pause_panel.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/widgets/ui_query.h"

#include "game/frame/event_manager.h"
#include "game/business/bed.h"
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

// Compares the running town with the layout data it is built from, then lets the player stand,
// walk and fall in it. Tests that need the player or sound wait for the start to be logged after
// loading, while those that only look for objects use the scene as soon as it is loaded. Positions
// are taken from the layout by name wherever possible, so moving a place in the data moves the
// test with it. Keys are fed as raw input and the engine then runs for a set time.
class TownSceneTest : public SceneTest {};

struct Expected {
    std::string type;
    // Called only after the row's scene is loaded; the table is built before any of them.
    std::function<bool()> present;  // shown or not
};

// The type has to be known at compile time for the search, so each entry carries its own small
// function. The name is passed as text as well, just for the failure message.
template <class T>
Expected Has(std::string type) {
    return {std::move(type), [] { return FindObjectOfType<T>(/*includeInactive=*/true) != nullptr; }};
}

TEST_F(TownSceneTest, EverySceneHoldsTheComponentsItIsMadeOf) {
    struct Row {
        int scene;
        std::vector<Expected> components;
    };
    // The town has to stay the last row, because the checks after the loop look at whichever scene
    // was loaded last.
    const std::vector<Row> rows = {
        {kEntryScene,
         {Has<SettingsManager>("SettingsManager"), Has<SceneLoader>("SceneLoader"), Has<GameEntryer>("GameEntryer"),
          Has<GameVersionText>("GameVersionText")}},
        {kMainMenuScene, {Has<MainMenu>("MainMenu"), Has<GameVersionText>("GameVersionText")}},
        {kTownScene,
         {Has<UI_Manager>("UI_Manager"), Has<GamePanel>("GamePanel"), Has<PausePanel>("PausePanel"),
          Has<SettingsPanel>("SettingsPanel"), Has<DevPanel>("DevPanel"), Has<DevConsole>("DevConsole"),
          Has<SkillPanel>("SkillPanel"), Has<SkillSlot>("SkillSlot"), Has<UIButton>("UIButton"),
          Has<AudioManager>("AudioManager"), Has<LanguageSenteces>("LanguageSenteces"),
          Has<VolumeManager>("VolumeManager"), Has<InputManager>("InputManager"), Has<PoolManager>("PoolManager"),
          Has<GameManager>("GameManager"), Has<Office>("Office"), Has<OfficeArea>("OfficeArea"),
          Has<OfficeObj>("OfficeObj"), Has<SkillManager>("SkillManager"), Has<TimeManager>("TimeManager"),
          Has<GameSaver>("GameSaver"), Has<AutoSaveSystem>("AutoSaveSystem"), Has<CashDisplayer>("CashDisplayer"),
          Has<PlayerPosSetter>("PlayerPosSetter")}},
    };
    for (const Row& row : rows) {
        Load(row.scene);
        // Gives the objects of the new scene two frames to start before they are looked for.
        Frames(2);
        for (const Expected& e : row.components) EXPECT_TRUE(e.present()) << "scene " << row.scene << ": " << e.type;
    }
    // The respawn button and the loaders find these by name.
    EXPECT_NE(GameObject::Find(UI_Manager::kRespawnPointName), nullptr);
    // Every button of the town's interface clicks.
    for (Button* b : FindObjectsOfType<Button>(/*includeInactive=*/true))
        EXPECT_NE(b->gameObject()->GetComponent<UIButton>(), nullptr) << b->gameObject()->name();
}

TEST_F(TownSceneTest, MoneyButtonsAndExperienceSoundInPlay) {
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    AudioManager* audio = EventManager::AudioEvents.AudioManager.Invoke();
    ASSERT_NE(audio, nullptr);
    SkillManager* skills = EventManager::SkillEvents.SkillManager.Invoke();
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(skills->skillSource);

    // Each sound is checked straight after the action that causes it, since a short one could be
    // over a few frames later.
    CashManager::AddCash(100);
    EXPECT_TRUE(audio->cash->isPlaying());
    EventManager::SkillEvents.AddExpByInt.Invoke(5);
    EXPECT_TRUE(skills->skillSource->isPlaying());

    // Escape brings up the pause menu that holds the settings button. Press and release each get a
    // frame of their own.
    RawInput::Feed({InputEvent::Kind::KeyDown, "escape"});
    Frames(1);
    RawInput::Feed({InputEvent::Kind::KeyUp, "escape"});
    Frames(1);
    std::string why;
    ASSERT_TRUE(UIQuery::Click("PauseCanvas/PausePanel/mainPanel/OpenSettings", &why)) << why;
    EXPECT_TRUE(audio->uiclick->isPlaying());
}

TEST_F(TownSceneTest, EveryPointAndBoxOfTheLayoutIsInTheScene) {
    Load(kTownScene);
    const TownLayout& layout = TownLayout::Shipped();
    for (const TownLayout::Point& p : layout.points) {
        GameObject* go = GameObject::Find(p.name);
        ASSERT_NE(go, nullptr) << p.name;
        // Allows a tenth of a millimetre for rounding in the transform.
        EXPECT_NEAR(glm::distance(go->transform().position(), p.position), 0.0f, 1e-4f) << p.name;
    }
    for (const TownLayout::Box& b : layout.boxes) {
        GameObject* go = GameObject::Find(b.name);
        ASSERT_NE(go, nullptr) << b.name;
        EXPECT_NE(go->GetComponent<Renderer>(), nullptr) << b.name;
        // Tests both directions: a box marked as solid must have a collider, and one that is not
        // must have none.
        EXPECT_EQ(go->GetComponent<BoxCollider>() != nullptr, b.collider) << b.name;
    }
    GameManager* gm = FindObjectOfType<GameManager>();
    ASSERT_TRUE(gm->containerBed);
    ASSERT_TRUE(gm->houseBed);
    EXPECT_EQ(gm->containerBed->exitPoint->name(), "containerBedExit");
    EXPECT_EQ(gm->houseBed->exitPoint->name(), "houseBedExit");
    // Switches the flag both ways on the live manager, so GetBed has to decide at each call and
    // cannot keep an earlier answer.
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
        // Starts half a metre above the place, so the player has to drop and be caught. A body
        // left hanging would be 0.5 off and one that fell through would be far below; both miss
        // the 0.06 allowed.
        body->Teleport(at + glm::vec3(0, 0.5f, 0), glm::quat(1, 0, 0, 0));
        Seconds(2);
        EXPECT_TRUE(body->isGrounded());
        EXPECT_NEAR(body->transform().position().y, at.y, 0.06f);
    }
    // Looks straight down from a height of 5 over a length of 10, so the ray covers heights from 5
    // to -5 and meets any ground near 0.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(glm::vec3(60, 5, 30), glm::vec3(0, -1, 0), hit, 10)) << "the market lot is solid";
}

TEST_F(TownSceneTest, TheEdgeHoldsThePlayerInAndAFallBringsThePlayerBack) {
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    const TownLayout& layout = TownLayout::Shipped();
    CharacterBody* body = EventManager::PlayerEvents.Player->GetComponent<CharacterBody>();
    ASSERT_NE(body, nullptr);

    // Walking on towards the edge from 15 m inside it.
    glm::vec3 forward = body->transform().rotation() * glm::vec3(0, 0, 1);
    // Keeps only the level part of the view direction. It is then brought back to length 1, so
    // that multiplying it by a distance gives metres.
    forward.y = 0;
    forward = glm::normalize(forward);
    // Distance from the origin to the bound on the axis the player mostly faces. The lower bounds
    // are negated to make this positive: facing -x with boundsMin.x at -100 gives 100.
    const float edge = std::abs(forward.x) > std::abs(forward.z) ? (forward.x > 0 ? layout.boundsMax.x : -layout.boundsMin.x)
                                                                 : (forward.z > 0 ? layout.boundsMax.z : -layout.boundsMin.z);
    // With an edge of 100 the player starts 85 out from the origin, slightly above the ground, and
    // keeps the old rotation so that "w" leads towards the edge.
    body->Teleport(forward * (edge - 15) + glm::vec3(0, 0.1f, 0), body->transform().rotation());
    // Lets the body settle on the ground before it starts to walk.
    Seconds(0.5);
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    // Far more than 15 m needs: at 5 m a second that takes 3 seconds, so for the rest of the time
    // the player pushes against the edge.
    Seconds(8);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    Seconds(0.5);
    const glm::vec3 held = body->transform().position();
    // The dot product with the unit vector is how far the player got along the walking direction.
    // With an edge of 100 it must end between 95 and 100.
    EXPECT_GT(glm::dot(held, forward), edge - 5) << "the player walked up to the edge";
    EXPECT_LT(glm::dot(held, forward), edge) << "and no further";
    // Being held back is not enough; the player must not have sunk or dropped at the edge either.
    EXPECT_GT(held.y, -0.1f);

    // Under the ground, falling: back at the respawn point.
    body->Teleport(glm::vec3(20, -3, 20), body->transform().rotation());
    // Time for the fall to be noticed and the player to be put back.
    Seconds(3);
    const glm::vec3 respawn = layout.FindPoint(TownLayout::kRespawnPoint)->position;
    // Half a metre is allowed, as the body may still settle after it is put back.
    EXPECT_LT(glm::distance(body->transform().position(), respawn), 0.5f);
}

TEST_F(TownSceneTest, AContinuedGameHandsThePlayerTheControls) {
    GameData data;
    // Marks the save as a game already begun, so the town continues it instead of starting a new
    // one.
    data.firstLogin = 1;
    data.playerPos = TownLayout::Shipped().FindPoint("carMarket")->position;  // open ground all round
    // Has to be written before the town loads, since that is when the saved game is taken up.
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    GameObject* player = EventManager::PlayerEvents.Player.get();
    // Copied after the start is logged, when the saved position has been applied, so that being
    // placed there does not count as walking.
    const glm::vec3 before = player->transform().position();
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    Seconds(2);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    // Two seconds at 5 m a second would be 10 m; half of that is enough to show that the keys move
    // the player.
    EXPECT_GT(glm::distance(player->transform().position(), before), 5.0f) << "the player walks";
}

TEST_F(TownSceneTest, TheMarketIsUnderAMinutesWalkFromTheOffice) {
    const TownLayout& layout = TownLayout::Shipped();
    const float walkSpeed = 5;  // metres a second, the walking body's default
    const glm::vec3 door = layout.FindPoint("officeDoor")->position;
    const glm::vec3 market = layout.FindPoint("carMarket")->position;
    // Along the roads: out to the main road, along it, then up to the market.
    const float byRoad = std::abs(door.z) + std::abs(market.x - door.x) + std::abs(market.z);
    // The sum above takes the main road to run along z = 0. From a door at x 10, z -20 to a market
    // at x 60, z 30 it is 20 + 50 + 30 = 100 m, or 20 seconds. The limit of 60 seconds allows just
    // under 300 m.
    EXPECT_LT(byRoad / walkSpeed, 60.0f);
}

}  // namespace
