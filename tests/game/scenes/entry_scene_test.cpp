// The entry scene: its persistent objects, the 13-second road, the next-scene button and the
// store connection, which all lead to the main menu exactly once.
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "game/frame/game_entryer.h"
#include "game/frame/scene_loader.h"
#include "game/frame/settings_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/frame/event_manager.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/localization.h"
#include "platform/widgets/ui_query.h"

namespace {

// Runs an action from its first Update: inside a frame, where a scene load waits for the frame's end.
class InFrame : public Component {
public:
    // Set after the component is added; while it is empty, Update does nothing.
    std::function<void()> action;

protected:
    void Update() override {
        // The member is emptied before the call, so the action runs once although Update comes
        // again in later frames.
        if (action) std::exchange(action, nullptr)();
    }
};

class EntrySceneTest : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the counting builder replaces the menu's, and only
        // then is the entry scene loaded, so no menu build goes uncounted.
        SceneTest::SetUp();
        // Counts the main menu's builds; the real builder still runs.
        SceneManager::Register(kMainMenuScene, "MainMenu", [this] {
            ++menuLoads;
            BuildMainMenuScene();
        });
        // Cleared before the load, so that the 60 checked in the persistence test can only have
        // been set by the entry scene.
        Application::SetTargetFrameRate(-1);
        Load(kEntryScene);
    }
    // Takes the first object of that name; at(0) throws when there is none, which fails the test.
    // A failed assertion leaves only this helper, and the calling test goes on.
    static void Click(const std::string& name) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click(UIQuery::FindAllByName(name).at(0), &why)) << name << ": " << why;
    }
    // The tests use this for visibility: a button hidden during the connection must drop out of
    // the search result.
    static bool Shown(const std::string& name) { return !UIQuery::FindAllByName(name).empty(); }
    // Replaces the store client's settings as a whole. The tests call it before starting a
    // connection, so the answer is in place when the attempt begins.
    static void StoreAnswers(bool connected, const std::string& name = "Ayşe") {
        StoreClient::Settings settings;
        settings.connected = connected;
        settings.playerName = name;
        StoreClient::SetSettings(settings);
    }
    static std::string TextOf(const char* path) { return UIQuery::TextOf(path); }

    int menuLoads = 0;
};

TEST_F(EntrySceneTest, TheMainMenuOpensAfterThirteenSecondsOnce) {
    EXPECT_TRUE(Log::Contains("Game Version " + Application::version()));
    EXPECT_TRUE(Shown("connectSteamBttn"));
    EXPECT_TRUE(Shown("nextSceneBttn"));
    // Just short of the limit, then 0.2 more to reach 13.1 seconds, which brackets the 13-second
    // wait from both sides.
    Seconds(12.9);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kEntryScene);
    Seconds(0.2);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
    // Longer than the whole wait, so a timer that started over would show up as a second build.
    Seconds(15);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EntrySceneTest, TheNextSceneButtonLoadsTheMenuAndTheTimerDoesNotLoadItAgain) {
    Seconds(1);
    Click("nextSceneBttn");
    // A single frame is enough, because the load takes effect at that frame's end.
    Engine::Get().Frame();
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
    // 15 seconds in all, past the moment when the timer would have fired.
    Seconds(14);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EntrySceneTest, AFailedConnectionShowsBothFailureTextsAndTheButtonAgain) {
    StoreAnswers(false);
    Seconds(1);
    Click("connectSteamBttn");
    EXPECT_EQ(TextOf("EntryCanvas/infoText"), Localization::Get("connection_steam"));
    EXPECT_FALSE(Shown("connectSteamBttn")) << "hidden while connecting";
    // A little over the half second that the answer takes.
    Seconds(0.6);
    EXPECT_EQ(TextOf("EntryCanvas/infoText"), Localization::Get("connection_steamFail"));
    EXPECT_EQ(TextOf("EntryCanvas/logText"), Localization::Get("connection_steamFailInfo"));
    EXPECT_TRUE(Shown("connectSteamBttn"));
    EXPECT_EQ(SceneManager::activeSceneIndex(), kEntryScene);
    // 1 + 0.6 + 12 = 13.6 seconds since the load. Had the failed attempt restarted the wait, the
    // menu would not be open yet.
    Seconds(12);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene) << "the 13-second road still opens the menu";
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EntrySceneTest, ASuccessfulConnectionOpensTheMenuHalfASecondLaterOnce) {
    StoreAnswers(true);
    Seconds(1);
    Click("connectSteamBttn");
    // 0.4 seconds after the click is too early and 0.6 is late enough, so the delay is held
    // between the two.
    Seconds(0.4);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kEntryScene);
    Seconds(0.2);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
    EXPECT_TRUE(Log::Contains("Connect Steam"));
    // Runs past the 13-second mark as well, so the timer gets its chance to load the menu again.
    Seconds(14);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EntrySceneTest, RoadsArrivingInTheSameFrameLoadTheMenuOnce) {
    StoreAnswers(true);
    Seconds(1);
    const Ref<GameEntryer> entryer(FindObjectOfType<GameEntryer>());
    // The connection, the button twice: all before the load takes effect at the frame's end.
    GameObject::Create("Caller")->AddComponent<InFrame>()->action = [entryer] {
        // The handlers are called directly and not through a click, so a hidden button cannot
        // swallow the repeated calls.
        entryer->Bttn_ConnectSteam();
        entryer->Bttn_NextScene();
        entryer->Bttn_NextScene();
    };
    // Covers the delayed connection answer and the 13-second timer too, so every road to the menu
    // has come due before the count.
    Seconds(14);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EntrySceneTest, PersistentObjectsSurviveAndASecondCopyRemovesItself) {
    // Kept for comparing identity: after each reload the instance must be this same object, not an
    // equal new one.
    SceneLoader* loader = SceneLoader::Instance;
    SettingsManager* settings = SettingsManager::instance;
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(Application::targetFrameRate(), 60) << "the loader sets the frame rate the window aims at";
    ASSERT_NE(settings, nullptr);
    Seconds(14);  // the main menu
    EXPECT_EQ(SceneLoader::Instance, loader);
    Load(kEntryScene);  // builds both again
    // Gives the second copies time to remove themselves before the objects are counted.
    Engine::Get().RunFrames(2);
    EXPECT_EQ(SceneLoader::Instance, loader);
    EXPECT_EQ(SettingsManager::instance, settings);
    // Instance pointing at the old object is not enough; a leftover copy in the scene would make
    // this 2.
    EXPECT_EQ(FindObjectsOfType<SceneLoader>(true).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<SettingsManager>(true).size(), 1u);

    // The survivor's loading screen still works.
    loader->LoadScene(TQScenes::MainMenu);
    // Checked without running a frame, so the panel has to open within the call itself.
    EXPECT_TRUE(loader->loadingPanel->activeSelf());
    EXPECT_FALSE(UIQuery::TextOf("SceneLoader/loadingPanel/tipText").empty()) << "a tip is shown";
    Seconds(2);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
    EXPECT_FALSE(loader->loadingPanel->activeSelf()) << "the menu closes the loading screen";
}

// The texts read when the entry scene wakes, in a game whose settings say Turkish.
class EntryLanguageTest : public SceneTest {
protected:
    static void Click(const std::string& name) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click(UIQuery::FindAllByName(name).at(0), &why)) << name << ": " << why;
    }
    // The order matters: the scene reads its texts as it wakes, so both the language tables and
    // the saved settings must be in place before the load.
    void SetUp() override {
        SceneTest::SetUp();
        Localization::LoadFromTables({
            {"English",
             {{"loading_tip_0", "Wash the car"}, {"connection_steam", "Connecting"},
              {"connection_steamFail", "No store"}, {"connection_steamFailInfo", "Try again"}}},
            {"Turkish",
             {{"loading_tip_0", "Arabayı yıka"}, {"connection_steam", "Bağlanıyor"},
              {"connection_steamFail", "Mağaza yok"}, {"connection_steamFailInfo", "Tekrar dene"}}},
        });
        // The folder has to exist before the settings file can be written into it.
        ASSERT_TRUE(Files::CreateFolder(EventManager::GetGameSavePath()));
        // The index counts the tables in the order given above: 0 is English, 1 is Turkish.
        ASSERT_TRUE(Files::WriteAll(EventManager::GetSettingsSaveJson(), R"({"languageIndex": 1})"));
        Load(kEntryScene);
        Frames(2);
        loader = SceneLoader::Instance;
        entryer = FindObjectOfType<GameEntryer>();
        ASSERT_TRUE(loader && entryer);
    }
    void TearDown() override {
        // The tables are shared by the whole program, so the short ones used here must not stay
        // behind for later tests.
        Localization::Reset();
        SceneTest::TearDown();
    }
    std::vector<std::string> Texts() const {
        // Reads the copies held by the loader and the entryer, not the tables, so a component that
        // missed a language change shows its old text. The order matches the expected lists below.
        return {loader->tips.list.at(0), entryer->connection_steam, entryer->connection_steamFail,
                entryer->connection_steamFailInfo};
    }

    // Both belong to the scene and are only looked at here; they are set once the entry scene has
    // loaded.
    SceneLoader* loader = nullptr;
    GameEntryer* entryer = nullptr;
};

TEST_F(EntryLanguageTest, TipsAndConnectionTextsFollowTheSavedLanguageAndEveryChange) {
    ASSERT_EQ(Localization::CurrentLanguage(), "Turkish");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Arabayı yıka", "Bağlanıyor", "Mağaza yok", "Tekrar dene"}));
    // No frame runs before the texts are read again, so the components must refresh during this
    // call.
    Localization::SetLanguage("English");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Wash the car", "Connecting", "No store", "Try again"}));

    // The failure texts a player sees are the new language's.
    StoreClient::Settings notRunning;
    // Default settings stand for a store that gives no connection, which leads to the failure text
    // below.
    StoreClient::SetSettings(notRunning);
    Click("connectSteamBttn");
    // Past the half second of the attempt, yet well before the 13-second timer would replace the
    // scene and its texts.
    Seconds(1);
    EXPECT_EQ(UIQuery::TextOf("EntryCanvas/infoText"), "No store");
}

}  // namespace
