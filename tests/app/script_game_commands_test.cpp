// The script commands that drive the game: save and load-scene, against the real scenes.
#include <gtest/gtest.h>

#include "app/script_driver.h"
#include "game/scenes/scene_test_support.h"

namespace {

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

}  // namespace
