// The office computer in the running town, used as a player uses it: looked at from in front of
// the desk and the interact key pressed; its pages switched by their tabs; escape going back to
// the home page and then out; and the decoration tab closing the computer first.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/business/computer.h"
#include "game/business/office.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/player/first_person_look.h"
#include "game/player/input_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/trading_interface.h"
#include "game/ui/panel_opener.h"
#include "game/ui/ui_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/ui_query.h"

namespace {

const std::string kScreen = std::string("GameCanvas/") + TradingInterface::kOfficeScreen;

class ComputerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        computer = EventManager::Computer.Invoke();
        ASSERT_NE(computer, nullptr);
    }
    void TearDown() override {
        RawInput::Reset();
        SceneTest::TearDown();
    }

    // The player a metre and a half in front of the desk, looking at the monitor.
    void UseComputer() {
        const Transform& desk = *computer->transform().parent();
        const glm::vec3 monitor = computer->transform().position();
        glm::vec3 from = desk.position() + desk.forward() * 1.5f;
        GameObject* player = EventManager::PlayerEvents.Player.get();
        ASSERT_NE(player, nullptr);
        player->GetComponent<CharacterBody>()->Teleport(from, glm::quat(1, 0, 0, 0));
        Frames(2);
        FirstPersonLook* look = player->GetComponentInChildren<FirstPersonLook>();
        const glm::vec3 eye = Camera::main()->transform().position();
        const glm::vec3 d = monitor - eye;
        const float pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
        look->rotation = glm::vec2(glm::degrees(std::atan2(d.x, d.z)), pitch);
        Frames(3);
        Key("e");
    }
    static void Key(const char* name) {
        RawInput::Feed({InputEvent::Kind::KeyDown, name});
        Frames(1);
        RawInput::Feed({InputEvent::Kind::KeyUp, name});
        Frames(1);
    }
    static bool Shown(const std::string& below) { return UIQuery::IsShown(UIQuery::Find(kScreen + "/" + below)); }
    static void Click(const std::string& below) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click(kScreen + "/" + below, &why)) << below << ": " << why;
        Frames(1);
    }

    Computer* computer = nullptr;
};

}  // namespace

TEST_F(ComputerTest, UsingTheComputerShowsItsHomePageAndTakesTheControlsUntilEscapeLeavesIt) {
    GameObject* player = EventManager::PlayerEvents.Player.get();
    EXPECT_FALSE(Shown(""));
    UseComputer();
    ASSERT_TRUE(computer->isWorking);
    EXPECT_TRUE(Shown("HomePage"));
    EXPECT_FALSE(Shown("OfficePanel"));
    EXPECT_FALSE(Shown("closePanel"));
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Computer);
    EXPECT_EQ(Camera::main()->gameObject(), computer->cam.get());

    // Tabs switch the pages; escape on a page goes home, on the home page it leaves.
    Click("Opener/OpenSignPage");
    EXPECT_TRUE(Shown("SignPanel"));
    EXPECT_FALSE(Shown("HomePage"));
    Click("Opener/OpenOfficePage");
    EXPECT_TRUE(Shown("OfficePanel"));
    EXPECT_FALSE(Shown("SignPanel"));
    Key("escape");
    EXPECT_TRUE(computer->isWorking);
    EXPECT_TRUE(Shown("HomePage"));
    EXPECT_FALSE(Shown("OfficePanel"));
    Key("escape");
    EXPECT_FALSE(computer->isWorking);
    EXPECT_FALSE(Shown(""));
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Player);
    EXPECT_NE(Camera::main()->gameObject(), computer->cam.get());

    // The same computer serves again, from its first page, and its own button leaves it too.
    UseComputer();
    ASSERT_TRUE(computer->isWorking);
    EXPECT_TRUE(Shown("HomePage"));
    Click("Opener/ExitComputer");
    EXPECT_FALSE(computer->isWorking);
    EXPECT_TRUE(player->activeSelf());
}

TEST_F(ComputerTest, LeavingTheSignPageUnpaidRestoresTheSignAndTheDecorationTabClosesTheComputer) {
    Office* office = EventManager::OfficeEvents.Office.Invoke();
    ASSERT_NE(office, nullptr);
    const std::string committed = office->officeName;
    UseComputer();
    ASSERT_TRUE(computer->isWorking);
    Click("Opener/OpenSignPage");
    UIQuery::Find(kScreen + "/SignPanel/nameField")->GetComponent<InputField>()->SetTextAndNotify("Other");
    EXPECT_TRUE(office->readyToPay);
    Key("escape");
    Key("escape");
    EXPECT_FALSE(office->readyToPay);
    EXPECT_EQ(office->officeName, committed);

    UseComputer();
    ASSERT_TRUE(computer->isWorking);
    computer->opener->OpenPanel(PanelOpener::kDecorationPage);
    EXPECT_FALSE(computer->isWorking);
    EXPECT_TRUE(EventManager::PlayerEvents.Player->activeSelf());
}

namespace {

// The decoration tab is the computer's way to the decoration panel: the computer is left first.
TEST_F(ComputerTest, TheDecorationTabLeavesTheComputerForTheDecorationPanel) {
    UseComputer();
    ASSERT_TRUE(computer->isWorking);
    Click("Opener/OpenDecorationPage");
    EXPECT_FALSE(computer->isWorking);
    EXPECT_EQ(EventManager::UIEvents.UIManager.Invoke()->state, UI_Manager_State::Decoration);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/DecorationPanel")));
}

}  // namespace
