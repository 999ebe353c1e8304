// The script commands that drive the game: save and load-scene, against the real scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/script_driver.h"
#include "app/state_snapshot.h"
#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "game/player/first_person_look.h"
#include "game/player/i_interactable.h"
#include "game/player/input_reader.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "platform/camera/camera.h"
#include "platform/core/files.h"
#include "platform/input/input_action_asset.h"
#include "platform/physics/collider.h"

namespace {

// Something usable standing in the town, counting its uses.
class UseCounter : public Component, public IInteractable {
public:
    int uses = 0;
    InteractID Interact_ID() const override { return InteractID::Talk; }
    bool IsInteractable() const override { return true; }
    void IsInteractable(bool) override {}
    void OnInteract() override { ++uses; }
};

class ScriptGameTest : public SceneTest {
protected:
    // Runs a script to its end; returns "" or the failure.
    static std::string Run(const std::string& text, int frames = 2000) {
        std::string error;
        auto script = ScriptDriver::Parse(text, "s", error);
        if (!script) return "parse: " + error;
        for (int i = 0; i < frames; ++i) {
            const ScriptDriver::Status st = script->BeforeFrame();
            if (st == ScriptDriver::Status::Failed) return script->failure();
            if (st == ScriptDriver::Status::Finished) return "";
            Engine::Get().Frame();
        }
        return "did not end";
    }
};

TEST_F(ScriptGameTest, SaveNeedsTheTownAndAsksItsSaver) {
    Load(kMainMenuScene);
    EXPECT_EQ(Run("save\n"), "s:1: save: there is no game saver (the town is not loaded)");
    EXPECT_EQ(Run("load-scene 2\nwait 9\nexpect-log START GAME!\nsave\nsave\nwait 3\nexpect-log Saving is done!\n"),
              "");
    EXPECT_EQ(CountLines("Saving Steam Data!"), 1);
    EXPECT_EQ(SaveManager::LoadSteamCloud().firstLogin, 1);
}

TEST_F(ScriptGameTest, LoadSceneTakesAKnownSceneNumber) {
    std::string error;
    EXPECT_FALSE(ScriptDriver::Parse("load-scene town\n", "s", error));
    EXPECT_EQ(error, "s:1: 'load-scene' takes a scene number");
    EXPECT_FALSE(ScriptDriver::Parse("save now\n", "s", error));
    EXPECT_EQ(Run("load-scene 9\n"), "s:1: load-scene: there is no scene 9");
    EXPECT_EQ(Run("load-scene 1\nframes 2\n"), "");
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
}

// The town after a new game, the player at the tutorial start facing +x.
class ScriptTownTest : public ScriptGameTest {
protected:
    void SetUp() override {
        ScriptGameTest::SetUp();
        Load(kMainMenuScene);
        ASSERT_EQ(Run("load-scene 2\nwait-for log START GAME! 20\n"), "");
    }
    void TearDown() override {
        if (InputActionAsset* actions = InputReader::Actions()) actions->RemoveAllBindingOverrides();
        ScriptGameTest::TearDown();
    }
    static glm::vec3 ViewDirection() { return Camera::main()->transform().forward(); }
    static glm::vec3 Eye() { return Camera::main()->transform().position(); }
};

TEST_F(ScriptTownTest, LookAtTurnsTheViewToALayoutPointAndItStays) {
    const glm::vec3 door = TownLayout::Shipped().FindPoint("officeDoor")->position;
    ASSERT_EQ(Run("look-at officeDoor\nframes 30\n"), "");
    EXPECT_GT(glm::dot(ViewDirection(), glm::normalize(door - Eye())), 0.999f);
    // The look's own rotation: the mouse turns on from there.
    const FirstPersonLook* look = FindObjectOfType<FirstPersonLook>();
    EXPECT_NEAR(look->rotation.x, glm::degrees(std::atan2(door.x - Eye().x, door.z - Eye().z)), 0.01f);
    EXPECT_EQ(Run("look-at nowhere\n"), "s:1: look-at nowhere: no layout point, active object or component named 'nowhere'");
}

TEST_F(ScriptTownTest, InteractUsesWhatTheViewPointsAtThroughTheBoundKey) {
    // Beside the player, at eye height: only a turned view meets it.
    GameObject* thing = GameObject::Create("Stall");
    thing->transform().setPosition(Eye() + glm::vec3(1.5f, 0, 2.5f));
    thing->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
    UseCounter* counter = thing->AddComponent<UseCounter>();
    EXPECT_EQ(Run("frames 2\ninteract\n"), "s:2: interact: the view points at nothing usable within reach");
    EXPECT_EQ(Run("look-at UseCounter\ninteract\nframes 1\n"), "");
    EXPECT_EQ(counter->uses, 1);
    // A rebound key is the one pressed.
    InputReader::Actions()->FindAction("Player/Interact")->ApplyBindingOverride(0, "<Keyboard>/f");
    EXPECT_EQ(Run("look-at Stall\ninteract\nframes 1\n"), "");
    EXPECT_EQ(counter->uses, 2);
    // Paused: the view does not turn.
    EXPECT_EQ(Run("key escape tap\nframes 2\nlook-at Stall\n"),
              "s:3: look-at: the view is not free (a panel is open, the game is paused or the player sits)");
}

// Every command finds a thing by the same rule: the active one nearest the player, by name or by
// a component's type, whatever order the objects were made in.
TEST_F(ScriptTownTest, ANameMeansTheActiveThingNearestThePlayer) {
    auto stall = [](const char* name, glm::vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().setPosition(at);
        go->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
        return go->AddComponent<UseCounter>();
    };
    const glm::vec3 eye = Eye();
    UseCounter* far = stall("Stall", eye + glm::vec3(0, 0, 2.8f));  // made first
    UseCounter* hidden = stall("Stall", eye + glm::vec3(0.4f, 0, 1.0f));
    hidden->gameObject()->SetActive(false);
    UseCounter* near = stall("Stall", eye + glm::vec3(1.2f, 0, 1.2f));
    for (const char* name : {"Stall", "UseCounter"}) {
        EXPECT_EQ(Run(std::string("look-at ") + name + "\ninteract\nframes 1\n"), "") << name;
        EXPECT_GT(glm::dot(ViewDirection(), glm::normalize(near->transform().position() - Eye())), 0.999f) << name;
    }
    EXPECT_EQ(near->uses, 2);
    EXPECT_EQ(far->uses + hidden->uses, 0);
    // Nearest to where the player stands now, not to where the town starts.
    EventManager::PlayerEvents.Player->transform().Translate(glm::vec3(0, 0, 4.0f));
    ASSERT_EQ(Run("frames 2\nlook-at Stall\n"), "");
    EXPECT_GT(glm::dot(ViewDirection(), glm::normalize(far->transform().position() - Eye())), 0.999f);
    EXPECT_EQ(Run("wait-for object Stall 1\n"), "");
}

// Places built alike (two bays, each with its own master) are told apart by a path: the object
// below the one named first, even when another place's is nearer.
TEST_F(ScriptTownTest, APathNamesTheThingBelowOneOfSeveralPlaces) {
    const glm::vec3 eye = Eye();
    std::vector<UseCounter*> keepers;
    for (int i = 1; i <= 2; ++i) {
        GameObject* booth = GameObject::Create("Booth" + std::to_string(i));
        booth->transform().setPosition(eye + glm::vec3(i == 1 ? 0.5f : -0.8f, 0, 1.5f + 0.5f * static_cast<float>(i)));
        GameObject* keeper = GameObject::Create("Keeper", &booth->transform());
        keeper->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
        keepers.push_back(keeper->AddComponent<UseCounter>());
    }
    EXPECT_EQ(Run("look-at Booth2/Keeper\ninteract\nframes 1\n"), "");
    EXPECT_GT(glm::dot(ViewDirection(), glm::normalize(keepers[1]->transform().position() - Eye())), 0.999f);
    EXPECT_EQ(keepers[1]->uses, 1);
    EXPECT_EQ(keepers[0]->uses, 0);
    EXPECT_EQ(Run("look-at Keeper\ninteract\nframes 1\n"), "");  // the bare name: the nearer one
    EXPECT_EQ(keepers[0]->uses, 1);
    keepers[1]->gameObject()->SetActive(false);
    EXPECT_EQ(Run("look-at Booth2/Keeper\n"),
              "s:1: look-at Booth2/Keeper: no layout point, active object or component named 'Booth2/Keeper'");
    EXPECT_EQ(Run("look-at Booth1/Nobody\n"),
              "s:1: look-at Booth1/Nobody: no layout point, active object or component named 'Booth1/Nobody'");
}

TEST_F(ScriptTownTest, StateWritesTheGameAsJson) {
    const std::filesystem::path file = folder_ / "out" / "state.json";
    ASSERT_EQ(Run("state " + file.string() + "\n"), "");
    const nlohmann::json state = nlohmann::json::parse(*Files::ReadAll(file));
    EXPECT_EQ(state["scene"], kTownScene);
    EXPECT_EQ(state["cash"], 7500.0);
    EXPECT_EQ(state["day"], 1);
    EXPECT_GE(state["hour"].get<double>(), 7.0);
    EXPECT_EQ(state["level"], 0);
    EXPECT_EQ(state["experience"], 0);
    EXPECT_FALSE(state["player"]["driving"]);
    EXPECT_NEAR(state["player"]["position"][0].get<double>(), -70.0, 0.01);
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(state["office"], (nlohmann::json{{"open", false}, {"level", 0}, {"sign", office->officeName}}));
    EXPECT_EQ(state["cars"], nlohmann::json::array());
    EXPECT_EQ(state["customers"], nlohmann::json::array());
    EXPECT_EQ(state["panel"], "Game");
    // Floats as written, not as their nearest double; a later piece's key replaces its stand-in.
    EXPECT_EQ(StateSnapshot::Number(0.7f).dump(), "0.7");
    EXPECT_TRUE(StateSnapshot::Number(std::nanf("")).is_null());
    auto keysOf = [](const StateSnapshot::Json& json) {
        std::vector<std::string> keys;
        for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
        return keys;
    };
    const std::vector<std::string> before = keysOf(StateSnapshot::Take());
    StateSnapshot::Add("customers", [] { return StateSnapshot::Json::array({"stand-in"}); });
    const StateSnapshot::Json replaced = StateSnapshot::Take();
    StateSnapshot::Add("customers", [] { return StateSnapshot::Json::array(); });
    EXPECT_EQ(replaced["customers"], StateSnapshot::Json::array({"stand-in"}));
    EXPECT_EQ(keysOf(replaced), before) << "the replaced key keeps its place";
}

}  // namespace
