// The pause menu of the real town, headless: which buttons it offers in each kind of scene, and
// its pages.
#include "game/ui/pause_panel.h"

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/settings_panel.h"
#include "game/scenes/scene_test_support.h"
#include "game/ui/ui_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/ui_query.h"

namespace {

// Holds pointers to the manager and the pause panel of the loaded town. They belong to the scene
// and are fetched anew for each test, after the start has finished.
class PausePanelTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        ui = UI_Manager::instance;
        ASSERT_NE(ui, nullptr);
        pause = ui->GetPausePanel();
        ASSERT_NE(pause, nullptr);
    }
    void TearDown() override {
        RawInput::Reset();
        SceneTest::TearDown();
    }
    // Presses and releases a key over two frames. Without the release, a second tap of the same
    // key would not be a new press.
    static void Tap(const char* key) {
        RawInput::Feed({InputEvent::Kind::KeyDown, key});
        Engine::Get().Frame();
        RawInput::Feed({InputEvent::Kind::KeyUp, key});
        Engine::Get().Frame();
    }
    // True when exactly one shown object has this name; none or several give false.
    static bool Shown(const char* name) {
        const std::vector<GameObject*> all = UIQuery::FindAllByName(name, /*shownOnly=*/true);
        return all.size() == 1;
    }

    UI_Manager* ui = nullptr;
    PausePanel* pause = nullptr;
};

// The panel must choose its buttons on opening, so each row sets the mode and the body first,
// opens the menu with escape, checks it and closes it again.
TEST_F(PausePanelTest, TheButtonsFollowTheSceneKindAndWhetherThePlayerIsOnFoot) {
    struct Row {
        GameMode mode;
        bool onFoot;
        // The value of saveUsable counts only in normal mode; in the other modes the save button
        // is hidden and the field is not read.
        bool save, saveUsable, mainMenu, turnCity, respawn, dragInfo, autoGearUsable;
    };
    // In the second row the player is not on foot: the save button is still shown but cannot be
    // pressed. The drag race row is the one without a respawn button and with the automatic gear
    // setting locked.
    const Row rows[] = {
        {GameMode::Normal, true, true, true, true, false, true, false, true},
        {GameMode::Normal, false, true, false, true, false, true, false, true},  // driving or seated
        {GameMode::DragRace, true, false, false, false, true, false, true, false},
        {GameMode::TopSpeed, true, false, false, false, true, true, false, true},
    };
    GameObject* body = EventManager::PlayerEvents.Player.get();
    ASSERT_NE(body, nullptr);
    // The argument true includes inactive objects, which is needed because the settings page is
    // closed at this point.
    Toggle* autoGear = pause->settingsPanel->GetComponentInChildren<SettingsPanel>(true)->autoGearToggle.get();
    ASSERT_NE(autoGear, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.mode)) + (r.onFoot ? " on foot" : " in a car"));
        pause->gameMode = r.mode;
        // An inactive body is how the panel learns that the player is driving or seated.
        body->SetActive(r.onFoot);
        Tap("escape");
        ASSERT_EQ(ui->mainState, UI_Manager::MainState::Pause);
        EXPECT_TRUE(Shown("PausePanel"));
        EXPECT_EQ(Shown("saveBttn"), r.save);
        if (r.mode == GameMode::Normal) {
            EXPECT_EQ(pause->saveBttn->interactable, r.saveUsable);
        }
        EXPECT_EQ(Shown("mainMenuBttn"), r.mainMenu);
        EXPECT_EQ(Shown("turnCityBttn"), r.turnCity);
        EXPECT_EQ(Shown("respawn"), r.respawn);
        EXPECT_EQ(Shown("dragInfoText"), r.dragInfo);
        EXPECT_EQ(autoGear->interactable, r.autoGearUsable);
        Tap("escape");
        ASSERT_EQ(ui->mainState, UI_Manager::MainState::Game);
        // The next row, and whatever follows the test, finds the player on foot again.
        body->SetActive(true);
    }
}

TEST_F(PausePanelTest, SubPagesStepBackToTheMainPageAndThenResume) {
    Tap("escape");
    ASSERT_EQ(ui->mainState, UI_Manager::MainState::Pause);
    // Each pass ends back on the main page with the game still paused, which is where the next
    // pass has to start.
    for (const char* opener : {"OpenSettings", "OpenBugs"}) {
        SCOPED_TRACE(opener);
        std::string why;
        // With no button of that name, at(0) throws and the test fails here instead of clicking on
        // nothing.
        ASSERT_TRUE(UIQuery::Click(UIQuery::FindAllByName(opener).at(0), &why)) << why;
        EXPECT_FALSE(pause->mainPanel->activeSelf());
        EXPECT_FALSE(Shown("saveBttn")) << "the main page is hidden behind a sub-page";
        Tap("escape");
        EXPECT_EQ(ui->mainState, UI_Manager::MainState::Pause) << "escape leaves the sub-page only";
        EXPECT_TRUE(pause->mainPanel->activeSelf());
        EXPECT_FALSE(pause->settingsPanel->activeSelf());
        EXPECT_FALSE(pause->bugsPanel->activeSelf());
    }
    // Time stands still and the sound stays off for as long as the menu is up.
    const float clockBefore = EventManager::TimeEvents.GetTime.Invoke();
    // The volume is raised while the menu is already open, so finding it at 0 afterwards shows
    // that the pause keeps muting and does not do so only on opening.
    AudioListener::volume = 0.8f;
    Seconds(5);
    EXPECT_EQ(AudioListener::volume, 0);
    // Exact equality is right here: a stopped clock adds nothing, so there is no rounding to allow
    // for.
    EXPECT_EQ(EventManager::TimeEvents.GetTime.Invoke(), clockBefore);
    std::string why;
    // The close button must do the same as escape on the main page: back to the game, with time
    // running at its normal rate.
    ASSERT_TRUE(UIQuery::Click(UIQuery::FindAllByName("Close").at(0), &why)) << why;
    EXPECT_EQ(ui->mainState, UI_Manager::MainState::Game);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown("PausePanel"));
}

TEST_F(PausePanelTest, TheInterfaceHidesWhilePausedAndTheHudIsTheManagers) {
    EXPECT_TRUE(Shown("clockText"));
    // The clock the manager writes to must be the one the player sees, so its object is compared
    // with the name searched for above.
    EXPECT_EQ(ui->miniPanels.clockText->gameObject()->name(), "clockText");
    ASSERT_TRUE(ui->miniPanels.displayer);
    EXPECT_TRUE(ui->miniPanels.crossHair);
    Tap("escape");
    EXPECT_FALSE(Shown("clockText")) << "the interface is invisible under the pause menu";
    EXPECT_FALSE(Shown("crossHair"));
    Tap("escape");
    EXPECT_TRUE(Shown("clockText"));
}

}  // namespace
