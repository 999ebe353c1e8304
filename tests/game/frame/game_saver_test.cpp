// The game saver in the real town scene: the new-game and continue roads, saving, and what it
// does when requests overlap or a manager stays busy.
#include "game/frame/game_saver.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/bank_manager.h"
#include "game/business/office.h"
#include "game/business/tax_manager.h"
#include "game/frame/auto_save_system.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/frame/save_manager.h"
#include "game/frame/time_manager.h"
#include "game/player/input_manager.h"
#include "game/scenes/town_layout.h"
#include "game/scenes/scene_test_support.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/localization.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/text.h"

namespace {

// Calls SaveGame `times` times in one Update, once.
class SaveCaller : public Component {
public:
    // Set it right after AddComponent, before the first Update reads it.
    int times = 2;

protected:
    void Update() override {
        // The flag goes up before the requests, so they fall into the first Update and later
        // frames add none to the counts.
        if (done_) return;
        done_ = true;
        for (int i = 0; i < times; ++i) EventManager::GameSaver.Invoke()->SaveGame();
    }

private:
    bool done_ = false;
};

// Looks a named point up in the shipped layout. An unknown name fails the test with that name in
// the message and yields the origin, so the caller goes on without touching a null pointer.
glm::vec3 PointOf(const std::string& name) {
    const TownLayout::Point* p = TownLayout::Shipped().FindPoint(name);
    EXPECT_NE(p, nullptr) << name;
    return p ? p->position : glm::vec3(0.0f);
}

// The tolerance holds for each axis by itself, not for the distance: points 0.04 apart on all
// three axes still pass at 0.05.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 0.05f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Stays busy whatever it is asked.
class StuckTutorial : public TutorialManager {
public:
    // Nothing here lowers isWorkingData again, so the saver's wait for this manager can end only
    // through busyTimeout, in loading and in saving alike.
    void Load(GameData&) override { isWorkingData = true; }
    void Save(GameData&) override { isWorkingData = true; }
};

// Runs the saver inside the town scene. A save file must be written before the first frame after
// the scene is built, since loading starts there. Tests that change the scene or need the saver in
// the middle of loading call BuildTown and run the frames themselves; StartTown instead waits for
// the end of loading.
class GameSaverTest : public SceneTest {
protected:
    // Builds the town; the saver starts loading on the first frame.
    void BuildTown() { Load(kTownScene); }
    void StartTown() {
        BuildTown();
        ASSERT_TRUE(RunUntilLog("START GAME!")) << "the town never finished loading";
    }
    static GameSaver* Saver() { return FindObjectOfType<GameSaver>(); }
    static GameObject* Player() { return EventManager::PlayerEvents.Player.get(); }
    // Without a cash manager the answer is -1, an amount none of the tests expects.
    static float Money() { return CashManager::cash ? CashManager::cash->cash : -1.0f; }
    // What the saving indicator shows, or "" when it is hidden.
    static std::string Indicator() {
        // A missing panel and a hidden one both read as empty. A visible panel without a text
        // reads as "?", so it cannot pass for a hidden one.
        GameObject* panel = Saver()->savePanel.get();
        if (!panel || !panel->activeSelf()) return "";
        Text* text = panel->GetComponentInChildren<Text>(true);
        return text ? text->text : "?";
    }
};

TEST_F(GameSaverTest, NewGameFromAnEmptyFolderLoadsEveryManagerInOrderThenTakesTheTutorialRoad) {
    StartTown();

    // One opening line, a start and a completed line for each of nine managers and seven closing
    // lines make 26 entries. Comparing the whole list checks the order as well as the presence of
    // each line.
    std::vector<std::string> expected = {"Loading Game"};
    for (const char* id : {"Game", "Office", "Tax", "Bank", "Inventory", "Skills", "Time", "Decoration", "Tutorial"}) {
        expected.push_back(std::string("GS - Start Load ") + id);
        expected.push_back(std::string("GS - Completed Load ") + id);
    }
    for (const char* line : {"Load All Managers", "Is New Game ? : True", "new game", "set player pos", "wait 3",
                             "start tutorial", "START GAME!"})
        expected.push_back(line);
    EXPECT_EQ(Matching(expected), expected);

    // No save file was there, so this is the amount a new game starts with; the sums in the saving
    // tests below build on it.
    EXPECT_FLOAT_EQ(Money(), 7500);
    ExpectNear(Player()->transform().position(), PointOf("playerTutorialSP"));
    TimeManager* time = FindObjectOfType<TimeManager>();
    // With the tutorial skipped (the scene tests' switch) the first day starts at once: the clock
    // runs from 7 and the player has control (the clock has run for the 2 s before "START GAME!").
    EXPECT_NEAR(time->clock, 7, 0.1f);
    EXPECT_FALSE(time->isLock);
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager::InputType::Player);
    EXPECT_FALSE(Saver()->isLoading);
    EXPECT_FALSE(std::filesystem::exists(SaveManager::SavePath())) << "loading alone writes nothing";
}

TEST_F(GameSaverTest, SaveWritesTheStateWithFirstLoginAndKeepsFieldsTheManagersDoNotKnow) {
    GameData seeded;
    seeded.officeData = Json::parse(R"({"officeName":"Çınar Motors","officeLevel":2})");
    seeded.taxSave = Json::parse(R"({"taxs":[{"type":1,"value":120}]})");
    // Seeded as 0, so the 1 read back at the end comes from the save and not from the seed.
    seeded.isTutorialDone = 0;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(seeded));
    StartTown();

    const glm::vec3 walked = PointOf("carMarket");
    Player()->GetComponent<CharacterBody>()->Teleport(walked, glm::quat(1, 0, 0, 0));
    // 7500 + 250.75 is 7750.75, of which the saved record keeps 7750.
    CashManager::AddCash(250.75f);
    Saver()->SaveGame();
    ASSERT_TRUE(RunUntilLog("Saving is done!", 5));

    // Read back through SaveManager instead of from the live managers, so the checks cover what
    // was stored.
    const GameData saved = SaveManager::LoadSteamCloud();
    EXPECT_EQ(saved.firstLogin, 1);
    EXPECT_EQ(saved.gameManagerSave.cash, 7750) << "the fraction is dropped";
    ExpectNear(saved.playerPos, walked);
    EXPECT_EQ(saved.saveDate, GameData::Today());
    // The office writes its own fields over what it read; what it read stays.
    EXPECT_EQ(saved.officeData.value("officeName", ""), "Çınar Motors");
    EXPECT_EQ(saved.officeData.value("officeLevel", -1), 2);
    // The tax manager writes its fields beside one it does not know.
    EXPECT_EQ(saved.taxSave.value("taxs", Json()), seeded.taxSave["taxs"]);
    EXPECT_EQ(saved.taxSave.value("officeTax", -1), 0);
    EXPECT_EQ(saved.isTutorialDone, 1) << "any save counts the tutorial as done";
    EXPECT_FALSE(Saver()->isSaving);
    EXPECT_FALSE(FindObjectOfType<GameSaver>()->savePanel->activeSelf()) << "the saving indicator is hidden again";
}

TEST_F(GameSaverTest, ASaveWhileDrivingStoresTheLastWalkingPosition) {
    StartTown();
    const glm::vec3 walked = PointOf("parking_2");
    Player()->GetComponent<CharacterBody>()->Teleport(walked, glm::quat(1, 0, 0, 0));
    // These frames run with the player still active, so the saver can note the teleported spot as
    // the last walked one before the object goes inactive.
    Engine::Get().RunFrames(2);
    Player()->SetActive(false);  // in the car, which drives off to the race
    Saver()->SaveGame();
    ASSERT_TRUE(RunUntilLog("Saving is done!", 5));
    ExpectNear(SaveManager::LoadSteamCloud().playerPos, walked);
}

TEST_F(GameSaverTest, ContinueRestoresMoneyClockAndPosition) {
    GameData data;
    data.firstLogin = 1;
    data.gameManagerSave.cash = 12345;
    // The checks after loading trace back to this record: 15 for the clock and 4 for the day
    // index.
    data.timeSave = {4, 4, 4, 15};
    data.playerPos = PointOf("repairBay1");
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    BuildTown();
    // Three frames put the saver inside loading without finishing it, which is when the input must
    // still be Sleep.
    Engine::Get().RunFrames(3);
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager::InputType::Sleep) << "no control while loading";
    ASSERT_TRUE(RunUntilLog("START GAME!"));

    EXPECT_TRUE(Log::Contains("Is New Game ? : False"));
    // The text holds the coordinates of repairBay1 to two decimals, so moving that point in the
    // layout means changing this line too.
    EXPECT_TRUE(Log::Contains("player pos (-32.00, 0.03, 50.00)"));
    EXPECT_FLOAT_EQ(Money(), 12345);
    TimeManager* time = FindObjectOfType<TimeManager>();
    // The clock may already have run a little when START GAME! is logged, hence a narrow range
    // above 15 instead of equality.
    EXPECT_GE(time->clock, 15.0f);
    EXPECT_LT(time->clock, 15.2f);
    EXPECT_TRUE(time->init) << "the day resumes";
    EXPECT_EQ(time->currentDayIndex, 4);
    ExpectNear(Player()->transform().position(), data.playerPos);
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager::InputType::Player);
}

TEST_F(GameSaverTest, ContinueWithoutAPositionStartsAtTheBedOfTheHouseOrTheContainer) {
    struct Case {
        int isHouseBuy;
        const char* exit;
    };
    // With isHouseBuy at 0 the player starts at the container's bed, with 1 at the bed of the
    // house.
    for (const Case& c : {Case{0, "containerBedExit"}, Case{1, "houseBedExit"}}) {
        SCOPED_TRACE(c.exit);
        // Each round needs a fresh engine and an empty log; lines left from the container round
        // would otherwise turn up in the house round's comparison.
        Engine::Reset();
        Log::ClearCapture();
        // playerPos keeps its default, which the saver logs as zero and treats as no stored
        // position.
        GameData data;
        data.firstLogin = 1;
        data.gameManagerSave.isHouseBuy = c.isHouseBuy;
        ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
        StartTown();

        EXPECT_EQ(Matching({"player pos is zero", "find bed", c.exit}),
                  std::vector<std::string>({"player pos is zero", "find bed", c.exit}));
        ExpectNear(Player()->transform().position(), PointOf(c.exit));
    }
}

TEST_F(GameSaverTest, ASavedPositionOutsideTheTownCountsAsNone) {
    GameData data;
    data.firstLogin = 1;
    // This is not zero, so the check for a missing position lets it through and the saver has to
    // compare it with the extent of the town. The house is not bought, so the bed is the
    // container's.
    data.playerPos = {5000, 0, 0};
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    StartTown();

    EXPECT_TRUE(Log::Contains("is outside the town; starting at the bed"));
    ExpectNear(Player()->transform().position(), PointOf("containerBedExit"));
}

TEST_F(GameSaverTest, RequestsOfOneFrameMakeOneSave) {
    StartTown();
    Log::ClearCapture();
    // Two from one Update, and two more from outside the frame before it: one save between them.
    GameObject::Create("Caller")->AddComponent<SaveCaller>()->times = 2;
    Saver()->SaveGame();
    Saver()->SaveGame();
    // Long enough for a second save to start and show up in the counts, had the four requests not
    // been merged.
    Seconds(4);

    EXPECT_EQ(CountLines("Saving Steam Data!"), 1);
    EXPECT_EQ(CountLines("Saving is done!"), 1);
    EXPECT_FALSE(Saver()->savePending());
}

TEST_F(GameSaverTest, ARequestWhileSavingIsKeptAndRunsOnceAfterIt) {
    StartTown();
    Log::ClearCapture();
    Saver()->SaveGame();
    Seconds(0.5);  // written, waiting out its last second
    ASSERT_TRUE(Saver()->isSaving);
    const int changed = 9999;
    // The first save is already written when the money changes, so 9999 can reach the file only
    // through the request kept below.
    CashManager::InitCash(static_cast<float>(changed));
    // Two requests during a save merge into one pending save, which gives two saves in all and not
    // three.
    Saver()->SaveGame();
    Saver()->SaveGame();
    EXPECT_TRUE(Saver()->savePending());
    Seconds(5);

    EXPECT_EQ(CountLines("Saving Steam Data!"), 2);
    EXPECT_EQ(CountLines("Saving is done!"), 2);
    EXPECT_EQ(SaveManager::LoadSteamCloud().gameManagerSave.cash, changed) << "the second save has the later state";
    EXPECT_FALSE(Saver()->isSaving);
    EXPECT_FALSE(Saver()->savePending());
}

TEST_F(GameSaverTest, ASaveAskedForWhileLoadingRunsWhenLoadingIsDone) {
    BuildTown();
    Engine::Get().RunFrames(3);
    // The request has to fall into loading, so the test stops here if three frames already
    // finished it.
    ASSERT_TRUE(Saver()->isLoading);
    Saver()->SaveGame();
    ASSERT_TRUE(RunUntilLog("Saving is done!"));

    // A save taken before the managers have loaded would store unfinished state. The order shows
    // that the request waited, and the 7500 further down shows that the new game's money was in
    // place by then.
    const std::vector<std::string> order = Matching({"Load All Managers", "START GAME!", "Saving game!"});
    EXPECT_EQ(order, std::vector<std::string>({"Load All Managers", "START GAME!", "Saving game!"}));
    EXPECT_EQ(CountLines("Saving Steam Data!"), 1);
    EXPECT_EQ(SaveManager::LoadSteamCloud().gameManagerSave.cash, 7500);
}

TEST_F(GameSaverTest, AManagerBusyPastTheTimeOutIsLoggedAndTheSaverGoesOn) {
    BuildTown();
    // Set before any frame runs, so the short limit already holds when the saver waits for its
    // first manager.
    Saver()->busyTimeout = 2;
    // A tutorial that never finishes loading or saving takes the place of the town's.
    TutorialManager* tutorial = FindObjectOfType<TutorialManager>();
    // With the town's tutorial disabled, the stuck one added to the same object is the enabled
    // TutorialManager the saver has to deal with.
    tutorial->setEnabled(false);
    tutorial->gameObject()->AddComponent<StuckTutorial>();
    ASSERT_TRUE(RunUntilLog("START GAME!", 20));

    EXPECT_TRUE(Log::Contains("GS - Tutorial is still loading after 2 s; going on without it"));
    // Giving up on a manager must not be logged as a completed load. Decoration, the one before it
    // in the order, still has its own completed line.
    EXPECT_FALSE(Log::Contains("GS - Completed Load Tutorial"));
    EXPECT_TRUE(Log::Contains("GS - Completed Load Decoration"));

    Saver()->SaveGame();
    // The saver waits its 2 s once more while saving, so the limit is longer than the 5 s used by
    // the other tests.
    ASSERT_TRUE(RunUntilLog("Saving is done!", 10));
    EXPECT_TRUE(Log::Contains("GS - Tutorial is still saving after 2 s; going on without it"));
    EXPECT_EQ(SaveManager::LoadSteamCloud().firstLogin, 1);
}

TEST_F(GameSaverTest, AMissingManagerIsLoggedAndItsRecordIsKept) {
    GameData seeded;
    seeded.bankSave = Json::parse(R"({"loan":5000})");
    ASSERT_TRUE(SaveManager::SaveSteamCloud(seeded));
    BuildTown();
    // Destroyed before the first frame, so the saver finds no bank when its turn comes.
    Destroy(FindObjectOfType<BankManager>()->gameObject());
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    EXPECT_TRUE(Log::Contains("GS - no Bank manager in this scene; its saved state is kept as it is"));

    Saver()->SaveGame();
    ASSERT_TRUE(RunUntilLog("Saving is done!", 5));
    // The loan of 5000 went through a load and a save with no manager to own it, so the record was
    // carried over as read.
    EXPECT_EQ(SaveManager::LoadSteamCloud().bankSave, seeded.bankSave);
}

TEST_F(GameSaverTest, AutosaveWaitsWhileThePlayerIsNotWalking) {
    StartTown();
    Log::ClearCapture();
    // At 2 s an autosave would fall due several times within the 6 s of driving below, so a count
    // of 0 means it was held back.
    FindObjectOfType<AutoSaveSystem>()->time = 2;
    GameObject* player = Player();
    const glm::vec3 lastWalked = player->transform().position();
    player->SetActive(false);  // driving
    Seconds(6);
    EXPECT_EQ(CountLines("Saving game!"), 0);

    player->SetActive(true);
    // Shorter than the 2 s interval, so the one save counted here is the one that fell due during
    // the drive, not a newly timed one.
    Seconds(1.5);
    EXPECT_EQ(CountLines("Saving game!"), 1);
    ExpectNear(SaveManager::LoadSteamCloud().playerPos, lastWalked);
}

TEST_F(GameSaverTest, AFailedSaveTellsThePlayerTheGameWasNotSaved) {
    StartTown();
    // A folder where the save should be: the write fails as on a read-only folder.
    ASSERT_TRUE(Files::CreateFolder(SaveManager::SavePath()));
    Saver()->SaveGame();
    // The indicator follows the saver as frames run, so it is read after two of them and not
    // straight after the request.
    Engine::Get().RunFrames(2);
    EXPECT_EQ(Indicator(), Localization::Get("town_saving"));
    ASSERT_TRUE(RunUntilLog("Saving failed", 5));
    Engine::Get().RunFrames(2);
    // A failed save has to end the saving state as well, or the retry further down would stay a
    // pending request.
    EXPECT_FALSE(Saver()->isSaving);
    EXPECT_FALSE(Saver()->lastSaveWritten());
    EXPECT_EQ(Indicator(), Localization::Get("town_saveFailed"));
    EXPECT_NE(Indicator().find("not saved"), std::string::npos);

    // Half a second beyond the notice time, so the check does not depend on the exact frame in
    // which the panel is hidden.
    Seconds(GameSaver::kNoticeSeconds + 0.5);
    EXPECT_EQ(Indicator(), "") << "the notice goes after a while";

    // A save that works again shows the usual text, and goes when done.
    Files::Delete(SaveManager::SavePath());
    // The path is free again, and the same saver must recover without the scene being loaded anew.
    Saver()->SaveGame();
    Engine::Get().RunFrames(2);
    EXPECT_EQ(Indicator(), Localization::Get("town_saving"));
    ASSERT_TRUE(RunUntilLog("Saving is done!", 5));
    Engine::Get().RunFrames(2);
    EXPECT_TRUE(Saver()->lastSaveWritten());
    EXPECT_EQ(Indicator(), "");
}

TEST_F(GameSaverTest, AnUnreadableSaveContinuesFromTheBackupAndThePlayerIsTold) {
    GameData older;
    older.firstLogin = 1;
    older.gameManagerSave.cash = 4321;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(older));
    GameData newer = older;
    newer.gameManagerSave.cash = 8765;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(newer));
    // The second save left the first one, with 4321, as the backup. Spoiling the main file makes
    // 8765 unreadable, so 4321 is the state to continue from.
    ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), "cut sh"));

    StartTown();
    EXPECT_TRUE(Log::Contains("Is New Game ? : False"));
    EXPECT_EQ(Money(), 4321.0f);
    EXPECT_EQ(Indicator(), Localization::Get(SaveManager::kNoticeRestored));
    EXPECT_NE(Indicator().find("could not be read"), std::string::npos);
}

TEST_F(GameSaverTest, ClosingTheGameSavesFirstAlsoWhileDriving) {
    BuildTown();
    Engine::Get().RunFrames(3);
    ASSERT_TRUE(Saver()->isLoading);
    EXPECT_FALSE(Saver()->SaveBeforeQuit()) << "nothing new to save while loading";
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    // No file exists yet, so what is read at the end was written by the closing save.
    ASSERT_FALSE(Files::Exists(SaveManager::SavePath()));

    const glm::vec3 walked = PointOf("parking_2");
    Player()->GetComponent<CharacterBody>()->Teleport(walked, glm::quat(1, 0, 0, 0));
    Engine::Get().RunFrames(2);
    Player()->SetActive(false);  // in a car
    // The new game's 7500 plus 100 gives the 7600 expected in the file.
    CashManager::AddCash(100);
    ASSERT_TRUE(Saver()->SaveBeforeQuit());
    // SaveBeforeQuit starts the save and returns; frames have to run until it is done. The limit
    // of 600 keeps a save that never ends from hanging the test, and the check after the loop
    // tells which of the two ended it.
    for (int frame = 0; frame < 600 && Saver()->saveRunning(); ++frame) Engine::Get().Frame();
    EXPECT_FALSE(Saver()->saveRunning());
    EXPECT_TRUE(Saver()->lastSaveWritten());

    const GameData saved = SaveManager::LoadSteamCloud();
    EXPECT_EQ(saved.firstLogin, 1);
    EXPECT_EQ(saved.gameManagerSave.cash, 7600);
    ExpectNear(saved.playerPos, walked);
}

}  // namespace
