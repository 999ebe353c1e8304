// The tutorial's stand-in in the real town: a new game is playable at once and its record keeps
// the tutorial flag as it was.
#include "game/frame/placeholder_saveables.h"

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/time_manager.h"
#include "game/player/input_manager.h"
#include "game/scenes/scene_test_support.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"

namespace {

class TutorialStandInTest : public SceneTest {};

TEST_F(TutorialStandInTest, ANewGameStartsTheDayAndHandsOverTheControls) {
    // The fed keys are reached through static calls, so they are cleared here and again at the
    // end; a key left down would carry over into whatever runs next in this process.
    RawInput::Reset();
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    EXPECT_EQ(Matching({"start tutorial", "START DAY", "START GAME!"}),
              (std::vector<std::string>{"start tutorial", "START DAY", "START GAME!"}));
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    ASSERT_NE(time, nullptr);
    EXPECT_FALSE(time->isLock);
    EXPECT_TRUE(time->init);
    ASSERT_NE(InputManager::Instance, nullptr);
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Player);

    // Both readings are taken before the key goes down. The walk must cover more than 3 units in
    // two seconds, so a player who only settles on the ground does not pass.
    const float clockBefore = time->clock;
    GameObject* player = EventManager::PlayerEvents.Player.get();
    const glm::vec3 before = player->transform().position();
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    Seconds(2);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    EXPECT_GT(time->clock, clockBefore) << "the clock runs";
    EXPECT_GT(glm::distance(player->transform().position(), before), 3.0f) << "the player walks";
    RawInput::Reset();
}

TEST_F(TutorialStandInTest, TheTutorialFlagIsWrittenBackAsItWasRead) {
    GameData data;
    data.firstLogin = 1;
    data.isTutorialDone = 1;
    data.playerPos = glm::vec3(-70, 0.03f, 26);
    // The record has to be in the file before the scene loads, because starting the town reads it.
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    EventManager::GameSaver.Invoke()->SaveGame();
    // Waiting for this line matters: the file planted above already holds the flag 1, so reading
    // it before the game's own save has finished would pass without proving anything.
    ASSERT_TRUE(RunUntilLog("Saving is done!"));
    const GameData saved = SaveManager::LoadSteamCloud();
    EXPECT_EQ(saved.isTutorialDone, 1);
}

}  // namespace
