#pragma once
// The game's real scenes, headless, in a fresh data folder: start-up as the game does it, then
// scenes loaded by number and frames run by the engine.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/frame/cash_manager.h"
#include "game/frame/save_manager.h"
#include "game/frame/time_seams.h"
#include "game/player/tutorial_manager.h"
#include "game/scenes/game_scenes.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/services/store_client.h"
#include "support/engine_fixture.h"

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ =
            std::filesystem::temp_directory_path() / ("torvane_scene_test_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        Prefs::Reset();
        TimeSeams::Reset();
        StoreClient::Reset();
        CashManager::Reset();
        // A new game starts as after the tutorial; the tutorial's own tests switch this off.
        TutorialManager::skipTutorial = true;
        ASSERT_TRUE(BootGame());
    }
    void TearDown() override {
        EngineTest::TearDown();
        CashManager::Reset();
        StoreClient::Reset();
        TimeSeams::Reset();
        TutorialSeams::Reset();
        TutorialManager::skipTutorial = false;
        Prefs::Reset();
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder_);
    }

    static void Load(int scene) { ASSERT_TRUE(SceneManager::LoadScene(scene)); }
    static void Seconds(double s) { Engine::Get().RunSeconds(s); }

    // Runs frames until a log line holds `text` or `limit` seconds have passed; true if it came.
    static bool RunUntilLog(std::string_view text, double limit = 30) {
        for (double waited = 0; waited < limit; waited += Engine::kHeadlessFrameStep) {
            if (Log::Contains(text)) return true;
            Engine::Get().Frame();
        }
        return Log::Contains(text);
    }
    static int CountLines(std::string_view text) {
        const std::vector<std::string> lines = Log::Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // The log lines that are one of `wanted` (a milestone in its markup), in the order they came.
    static std::vector<std::string> Matching(const std::vector<std::string>& wanted) {
        std::vector<std::string> out;
        for (const std::string& line : Log::Lines())
            for (const std::string& w : wanted)
                if (line == w || line.find("<b>" + w + "</b>") != std::string::npos) {
                    out.push_back(w);
                    break;
                }
        return out;
    }

    std::filesystem::path folder_;
};
