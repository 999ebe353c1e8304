// The town's panels as a player reaches them: the skill tree on its key with a skill unlocked by
// clicks, the developer panel from the console with its next-day button, and the pause menu's
// respawn button.
#include <string>

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/skill_manager.h"
#include "game/frame/time_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "game/ui/ui_manager.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/ui_query.h"

namespace {

using State = UI_Manager::State;

// Reaches each panel the way a player does, by key taps and clicks on interface paths, then checks
// the UI state and the game data behind it. SetUp brings every test to a started town with `ui`
// ready, and Tap and Click run a frame after each action so that the next check sees its effect.
// Input is static, so it is reset on both sides of a test.
class TownPanelsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Comes before the town loads, so that no key left down by an earlier test acts on the new
        // scene.
        RawInput::Reset();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        ui = UI_Manager::instance;
        // A fatal failure in SetUp keeps the test body from running, so the tests use `ui` without
        // checking it again.
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        RawInput::Reset();
        SceneTest::TearDown();
    }
    // Press and release get a frame each; fed together, they could pass within one frame and the
    // key never be seen as down.
    static void Tap(const char* key) {
        RawInput::Feed({InputEvent::Kind::KeyDown, key});
        Frames(1);
        RawInput::Feed({InputEvent::Kind::KeyUp, key});
        Frames(1);
    }
    static void Click(const std::string& path) {
        std::string why;
        // The path and the reason go into the message, because the failure is reported at this
        // line whichever click it was.
        ASSERT_TRUE(UIQuery::Click(path, &why)) << path << ": " << why;
        Frames(1);
    }

    UI_Manager* ui = nullptr;
};

TEST_F(TownPanelsTest, TheSkillKeyOpensTheTreeAndClicksUnlockASkill) {
    SkillManager* manager = EventManager::SkillEvents.SkillManager.Invoke();
    ASSERT_NE(manager, nullptr);
    Skill* trade = manager->skills->GetSkill("trade");  // a start skill: openable at once
    ASSERT_NE(trade, nullptr);
    ASSERT_TRUE(trade->isLock && trade->isOpenable);
    // Gives exactly the price of the skill. With a cost of 2 the panel must show 2, and the unlock
    // must bring the count back to 0, which is checked below.
    EventManager::SkillEvents.AddSkillPoint.Invoke(trade->skillCost);

    Tap("k");
    EXPECT_EQ(ui->state, State::Skill);
    ASSERT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/SkillPanel")));
    EXPECT_NE(UIQuery::TextOf("GameCanvas/SkillPanel/skillPointText").find(std::to_string(trade->skillCost)),
              std::string::npos);
    EXPECT_EQ(UIQuery::TextOf("GameCanvas/SkillPanel/slots/slot_trade/Text"), trade->skillName);

    Click("GameCanvas/SkillPanel/slots/slot_trade");
    EXPECT_EQ(UIQuery::TextOf("GameCanvas/SkillPanel/infoBox/infoName"), trade->skillName);
    Click("GameCanvas/SkillPanel/infoBox/unlockBttn");
    EXPECT_FALSE(trade->isLock);
    EXPECT_EQ(manager->skillPoint, 0);
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find("GameCanvas/SkillPanel/infoBox")));

    Tap("k");  // the same key closes it
    EXPECT_EQ(ui->state, State::Game);
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find("GameCanvas/SkillPanel")));
}

TEST_F(TownPanelsTest, TheDeveloperPanelsNextDaySleepsIntoTheNextMorning) {
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    ASSERT_NE(time, nullptr);
    // A copy taken before the click, since totalDay itself changes.
    const int day = time->totalDay;

    Tap("f1");
    Click("DevConsole/ClickDeveloperPanel");
    ASSERT_EQ(ui->state, State::Dev);
    Click("GameCanvas/DevPanel/NextDay");
    EXPECT_EQ(ui->state, State::Game) << "the panel closes";
    EXPECT_EQ(time->totalDay, day + 1);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/TownCanvas/sleepPanel")));
}

TEST_F(TownPanelsTest, RespawnTakesThePlayerToTheTownsRespawnPoint) {
    CharacterBody* body = EventManager::PlayerEvents.Player->GetComponent<CharacterBody>();
    ASSERT_NE(body, nullptr);
    // Moves the player away first, so that standing at the respawn point later proves the button
    // worked. The quaternion has w first, so this is no rotation.
    body->Teleport(TownLayout::Shipped().FindPoint("carMarket")->position, glm::quat(1, 0, 0, 0));
    Frames(2);

    Tap("escape");
    Click("PauseCanvas/PausePanel/mainPanel/respawn");
    Frames(2);
    const TownLayout::Point* respawn = TownLayout::Shipped().FindPoint(TownLayout::kRespawnPoint);
    ASSERT_NE(respawn, nullptr);
    EXPECT_LT(glm::distance(body->transform().position(), respawn->position), 0.2f);
    // The log must not report the respawn object as missing either; the position alone would not
    // show that.
    EXPECT_FALSE(Log::Contains("no \"Player Respawn Pos\""));
}

}  // namespace
