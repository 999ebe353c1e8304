// The main menu: continue only with a saved game, a new game that asks first when one exists and
// then wipes the save and stored preferences (not the settings file), the addresses and the rank.
#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/main_menu.h"
#include "game/frame/save_manager.h"
#include "game/frame/scene_loader.h"
#include "game/frame/settings_manager.h"
#include "game/scenes/scene_data.h"
#include "game/scenes/scene_test_support.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/services/url_opener.h"
#include "platform/widgets/ui_query.h"

namespace {

// Plays the menu through its own buttons and judges the result by panels, log lines, preferences
// and the saved game. OpenMenu comes first in each test, but a save or a preference the menu
// should meet is written before it, because the menu is reached by running the entry scene. Click
// and Shown share one lookup by object name. Where a button starts the game, the test runs frames
// until the start is logged and only then reads the cash or the loading panel.
class MainMenuSceneTest : public SceneTest {
protected:
    // Through the entry scene, so that the persistent objects exist as in the game.
    void OpenMenu() {
        Load(kEntryScene);
        // The entry scene moves on to the menu by itself, so the wait has to outlast it; loading
        // the menu directly would skip the objects made on the way.
        Seconds(13.5);
        ASSERT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
        Click("NextInfo");
    }
    // Fails unless exactly one object has the name, so a click cannot land on the wrong one of
    // two. The reason goes to `why` if given, either from here or from UIQuery::Click.
    static bool Click(const std::string& name, std::string* why = nullptr) {
        const std::vector<GameObject*> found = UIQuery::FindAllByName(name);
        if (found.size() != 1) {
            if (why) *why = "not shown once";
            return false;
        }
        return UIQuery::Click(found[0], why);
    }
    static bool Shown(const std::string& name) { return !UIQuery::FindAllByName(name).empty(); }
    static MainMenu* Menu() { return FindObjectOfType<MainMenu>(); }
    static void WriteSavedGame() {
        GameData data;
        // A wiped save reads back as 0 here, so 1 is what marks a game to continue. The cash
        // differs from a new game's 7500, which lets a test tell which of the two was started.
        data.firstLogin = 1;
        data.gameManagerSave.cash = 4321;
        ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    }
};

TEST_F(MainMenuSceneTest, WithoutASaveContinueIsDimmedAndNewGameStartsAtOnce) {
    OpenMenu();
    GameObject* cont = UIQuery::FindAllByName("loadGameBttn").at(0);
    EXPECT_FLOAT_EQ(cont->GetComponent<CanvasGroup>()->alpha, 0.6f);
    std::string why;
    EXPECT_FALSE(Click("loadGameBttn", &why));
    // The button was found but refused the click; a missing one would have given "not shown once".
    EXPECT_EQ(why, "not interactable");

    ASSERT_TRUE(Click("NewGame"));
    EXPECT_FALSE(Shown("newGamePanel")) << "nothing to lose: no question";
    // Looked at before the test runs another frame, since the panel is closed again by the time
    // the start is logged.
    EXPECT_TRUE(SceneLoader::Instance->loadingPanel->activeSelf());
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    EXPECT_EQ(SceneManager::activeSceneIndex(), kTownScene);
    EXPECT_TRUE(Log::Contains("Is New Game ? : True"));
    EXPECT_FALSE(SceneLoader::Instance->loadingPanel->activeSelf()) << "the saver closes the loading screen";
}

TEST_F(MainMenuSceneTest, WithASaveContinueLoadsItInTheTown) {
    WriteSavedGame();
    OpenMenu();
    EXPECT_FLOAT_EQ(UIQuery::FindAllByName("loadGameBttn").at(0)->GetComponent<CanvasGroup>()->alpha, 1.0f);
    ASSERT_TRUE(Click("loadGameBttn"));
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    EXPECT_TRUE(Log::Contains("Is New Game ? : False"));
    // SetUp has reset CashManager, so this amount can only have come from the saved game.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 4321);
}

TEST_F(MainMenuSceneTest, NewGameOverASaveAsksFirstThenWipesPreferencesButKeepsTheSettings) {
    WriteSavedGame();
    Prefs::SetFloat("DailySpend", 120);
    Prefs::SetInt("RATE_KEY", 1);
    OpenMenu();
    // The data folder is fresh for each test, so the settings are written out now to have contents
    // to compare later.
    ASSERT_TRUE(SettingsManager::instance->SaveSettings());
    const std::optional<std::string> settingsBefore = Files::ReadAll(EventManager::GetSettingsSaveJson());
    // Without this check, two failed reads would compare equal at the end and the test would pass
    // with no settings file at all.
    ASSERT_TRUE(settingsBefore);

    ASSERT_TRUE(Click("NewGame"));
    EXPECT_TRUE(Shown("newGamePanel"));
    EXPECT_FALSE(Shown("NewGame")) << "the main panel is hidden behind the question";
    EXPECT_EQ(SaveManager::LoadSteamCloud().firstLogin, 1) << "nothing is wiped before the answer";

    // Cancelling must leave everything as it was, so that the second click on NewGame asks the
    // same question again.
    ASSERT_TRUE(Click("CancelNewGame"));
    EXPECT_FALSE(Shown("newGamePanel"));
    EXPECT_TRUE(Shown("NewGame"));
    EXPECT_TRUE(Prefs::HasKey("DailySpend"));

    ASSERT_TRUE(Click("NewGame"));
    ASSERT_TRUE(Click("YesNewGame"));
    EXPECT_FALSE(Prefs::HasKey("DailySpend"));
    EXPECT_FALSE(Prefs::HasKey("RATE_KEY"));
    EXPECT_EQ(SaveManager::LoadSteamCloud().firstLogin, 0);
    // Compares the whole contents, so a settings file that was deleted or rewritten with other
    // values fails.
    EXPECT_EQ(Files::ReadAll(EventManager::GetSettingsSaveJson()), settingsBefore);

    ASSERT_TRUE(RunUntilLog("START GAME!"));
    EXPECT_TRUE(Log::Contains("Is New Game ? : True"));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 7500);
}

// The buttons open the shipped addresses on the desktop; with no desktop (headless) they are only
// logged; an address that is not a web address is never handed on.
TEST_F(MainMenuSceneTest, StoreAndChatButtonsOpenTheirAddressesAndOnlyWebAddresses) {
    OpenMenu();
    const StoreLinks links = StoreLinks::Shipped();
    ASSERT_FALSE(links.storePage.empty());
    ASSERT_FALSE(links.chatInvite.empty());
    ASSERT_FALSE(UrlOpener::hasOpener()) << "headless runs never open anything";
    ASSERT_TRUE(Click("OpenStore"));
    EXPECT_TRUE(Log::Contains("would open " + links.storePage));

    // The opener is static and outlives the test, while the one set below writes to a local
    // vector. The destructor takes it out on every way out of the test, a failed ASSERT included.
    struct ForgetOpener {
        ~ForgetOpener() { UrlOpener::SetOpener({}); }  // even when a check stops the test early
    } forget;
    std::vector<std::string> opened;
    UrlOpener::SetOpener([&opened](const std::string& url, std::string*) {
        opened.push_back(url);
        // Reports success without starting anything; the address is only recorded.
        return true;
    });
    ASSERT_TRUE(Click("OpenStore"));
    ASSERT_TRUE(Click("OpenDiscord"));
    EXPECT_EQ(opened, (std::vector<std::string>{links.storePage, links.chatInvite}));

    // Changes the address on the live menu, so the next click has to check the address it finds
    // then.
    Menu()->storeUrl = "file:///etc/passwd";
    ASSERT_TRUE(Click("OpenStore"));
    // Still the two addresses from before: the refused one never reached the opener.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(Log::Contains("\"file:///etc/passwd\" is not a well-formed http or https address"));
    UrlOpener::SetOpener({});
}

TEST_F(MainMenuSceneTest, ExitQuitsTheApplication) {
    OpenMenu();
    // The quit request is static, so it is cleared before the click to prove the button sets it,
    // and again afterwards so that later tests do not find it.
    Application::ResetQuit();
    ASSERT_TRUE(Click("Exit"));
    EXPECT_TRUE(Application::quitRequested());
    Application::ResetQuit();
}

TEST_F(MainMenuSceneTest, TheRankCountsUpAndTheCameraFadesTheMenuIn) {
    OpenMenu();
    MainMenu* menu = Menu();
    menu->UpdateRank(120);
    // No frame has run since UpdateRank, so the count still stands at its start.
    EXPECT_EQ(menu->rankText->text, "#0");
    Seconds(0.25);
    // Drops the leading "#" before reading the number. A quarter of a second in, it must lie
    // strictly between 0 and 120; after 0.75 seconds in all it must be exactly 120.
    const int midway = std::stoi(menu->rankText->text.substr(1));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 120);
    Seconds(0.5);
    EXPECT_EQ(menu->rankText->text, "#120");

    // Starts from fully transparent so that the fade can be seen: partway after 1 second, complete
    // after 2.2 seconds in all.
    menu->mainPanelCanvas->alpha = 0;
    menu->OpenCamera();
    EXPECT_TRUE(menu->nextCam->activeSelf());
    Seconds(1);
    EXPECT_GT(menu->mainPanelCanvas->alpha, 0.0f);
    EXPECT_LT(menu->mainPanelCanvas->alpha, 1.0f);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(menu->mainPanelCanvas->alpha, 1.0f);
}

}  // namespace
