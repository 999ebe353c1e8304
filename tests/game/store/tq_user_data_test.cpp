// The desktop store as the game uses it, over the local store service: statistics raised by what
// the game reports, achievements at their thresholds, the leaderboard score of car deals, progress
// that a new game does not wipe, and nothing at all while no store runs.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_manager.h"
#include "game/store/leaderboard_displayer.h"
#include "game/store/tq_user_data.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/services/store_client.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {

// Gives each test a data folder of its own and a fresh store client. Reports go in through the
// game's events and are read back from the store through Stat or from the shared NameContainer.
class StoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name together keep tests that run at the same time out of
        // each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("torvane_store_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by an aborted run is removed first.
        std::filesystem::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        StoreClient::Reset();
        // The container is shared by the whole process, so counts and scores from one test would
        // otherwise show up in the next.
        NameContainer::Shared() = NameContainer{};
    }
    void TearDown() override {
        // The engine goes down while the data path still points at the test's folder, so anything
        // written on the way out lands there. The folder is deleted last.
        EngineTest::TearDown();
        StoreClient::Reset();
        NameContainer::Shared() = NameContainer{};
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder_);
    }
    // The store user data of the entry scene, connected (or not) as the player's button does.
    TQUserData* Connect(bool running = true) {
        if (!running) {
            // Default settings stand for a store that is not running. They are applied before the
            // component tries to connect.
            StoreClient::Settings off;
            StoreClient::SetSettings(off);
        }
        TQUserData* store = GameObject::Create("TQUserData")->AddComponent<TQUserData>();
        store->TryConnectSteam();
        Frames();
        return store;
    }
    static void Frames(int n = 3) { Engine::Get().RunFrames(n); }
    // The result of the call is ignored. Starting from -1 keeps a statistic that was never filled
    // in apart from one that is really 0.
    static int Stat(const char* name) {
        int value = -1;
        StoreClient::GetStat(name, value);
        return value;
    }
    static Car* CarOfLevel(CarData::CarLevel level) {
        Car* car = GameObject::Create("Deal")->AddComponent<Car>();
        // Only the level is filled in, since it decides the score of a deal.
        car->carData.level = level;
        return car;
    }

    std::filesystem::path folder_;
};

TEST_F(StoreTest, WhatTheGameReportsIsCountedAndUnlocksAchievementsAtTheirThresholds) {
    TQUserData* store = Connect();
    ASSERT_TRUE(store->isConnectSteam);
    EXPECT_TRUE(Log::Contains("Connect Steam"));

    // A sale, a repair, a race start and twelve pieces of scrap, as their pieces raise them.
    EventManager::OfficeEvents.SellCar.Invoke(CarOfLevel(CarData::CarLevel::Mid));
    EventManager::AddStats.Invoke(SteamStatsID::repair_car);
    EventManager::AddStats.Invoke(SteamStatsID::dragRace_totalRace);
    // Twelve at once jumps over the threshold of ten without landing on it, so the achievement has
    // to unlock on reaching or passing the number.
    EventManager::AddStatsWithValue.Invoke(SteamStatsID::sell_metal, 12);
    Frames();
    EXPECT_EQ(Stat("sold_car"), 1);
    EXPECT_EQ(Stat("repair_car"), 1);
    EXPECT_EQ(Stat("dragRace_totalRace"), 1);
    EXPECT_EQ(Stat("sell_metal"), 12);
    EXPECT_EQ(NameContainer::Shared().soldCarCount, 1) << "read back for the menus";
    EXPECT_EQ(NameContainer::Shared().sellScrapCount, 12);

    // The store's rules: the first sale, the first repair, ten pieces of scrap; not a hundred.
    for (SteamAchievementID id : {SteamAchievementID::sellcar_1, SteamAchievementID::repaircar_1, SteamAchievementID::sellmetal_10})
        EXPECT_TRUE(TQUserData::HasAchievement(id)) << SteamAchievementName(id);
    // The next thresholds stay locked: 12 pieces are short of 100, and 1 sale is short of 10.
    EXPECT_FALSE(TQUserData::HasAchievement(SteamAchievementID::sellmetal_100));
    EXPECT_FALSE(TQUserData::HasAchievement(SteamAchievementID::sellcar_10));

    // The game's own triggers unlock by name.
    EventManager::SetAchievement.Invoke(SteamAchievementID::hireEmployee);
    // No frame runs after the event, so the unlock has to be done within the Invoke itself.
    EXPECT_TRUE(TQUserData::HasAchievement(SteamAchievementID::hireEmployee));
}

TEST_F(StoreTest, CarDealsMoveTheBoardByTheCarsLevelAndALateReadNeverOverwritesANewerScore) {
    struct Row {
        CarData::CarLevel level;
        int sale, purchase;
    };
    // At each real level a sale is worth more than a purchase, and a car without a level moves the
    // score by 0 either way.
    for (const Row& r : {Row{CarData::CarLevel::High, 40, 25}, Row{CarData::CarLevel::Mid, 20, 15},
                         Row{CarData::CarLevel::Low, 10, 7}, Row{CarData::CarLevel::VeryLow, 5, 3},
                         Row{CarData::CarLevel::None, 0, 0}}) {
        EXPECT_EQ(TQUserData::DealScore(static_cast<int>(r.level), true), r.sale);
        EXPECT_EQ(TQUserData::DealScore(static_cast<int>(r.level), false), r.purchase);
    }

    TQUserData* store = Connect();
    // A read of the board is on its way when a deal is booked: the deal's sum stays.
    store->GetMySteamScore();
    EventManager::OfficeEvents.BuyCar.Invoke(CarOfLevel(CarData::CarLevel::VeryLow));
    EventManager::OfficeEvents.SellCar.Invoke(CarOfLevel(CarData::CarLevel::Mid));
    // The purchase at the lowest level gives 3 and the sale at the middle level 20, so 23. The sum
    // stands in the container at once, before a frame has run.
    EXPECT_EQ(NameContainer::Shared().steamLeaderboardScore, 23);
    // These frames let the earlier read answer. It was asked for before the deals, so its older
    // score must not replace the 23.
    Frames(6);
    EXPECT_EQ(NameContainer::Shared().steamLeaderboardScore, 23);
    EXPECT_EQ(Stat("bought_car"), 1);
    EXPECT_EQ(Stat("sold_car"), 1);
    // This read starts with no new deal behind it, so it brings back what the store holds and
    // shows that the score was sent.
    store->GetMySteamScore();
    Frames(6);
    EXPECT_EQ(NameContainer::Shared().steamLeaderboardScore, 23) << "the store kept the last score sent";
    // Rank 0 stands for having no place on the board.
    EXPECT_GT(NameContainer::Shared().steamLeaderboardRank, 0);
}

TEST_F(StoreTest, ProgressOutlivesANewGameAndARestart) {
    Connect();
    EventManager::AddStats.Invoke(SteamStatsID::wash_car);
    Frames();
    ASSERT_TRUE(SaveManager::RemoveAllData());  // a new game: the save and the stored preferences wiped
    // The engine and the store client are both dropped to imitate a restart, so the statistic read
    // below has to come from what the store kept on disk.
    Engine::Reset();
    StoreClient::Reset();
    Connect();
    EXPECT_EQ(Stat("wash_car"), 1);
    EXPECT_TRUE(TQUserData::HasAchievement(SteamAchievementID::washcar_1));
    EXPECT_EQ(NameContainer::Shared().washCarCount, 1);
}

TEST_F(StoreTest, WithoutAStoreEveryCallFailsAndReportsChangeNothing) {
    TQUserData* store = Connect(false);
    EXPECT_FALSE(store->isConnectSteam);
    EventManager::AddStats.Invoke(SteamStatsID::sold_car);
    // Both ways of reporting are tried, the plain statistic event and a car deal, which also moves
    // the score when a store is connected.
    EventManager::OfficeEvents.SellCar.Invoke(CarOfLevel(CarData::CarLevel::High));
    Frames();
    int value = 0;
    EXPECT_FALSE(StoreClient::GetStat("sold_car", value));
    EXPECT_FALSE(StoreClient::SetStat("sold_car", 3));
    EXPECT_FALSE(StoreClient::AddStat("sold_car", 1));
    EXPECT_FALSE(StoreClient::StoreStats());
    EXPECT_FALSE(StoreClient::SetAchievement("sellcar_1"));
    EXPECT_FALSE(StoreClient::ResetAllStats(true));
    EXPECT_TRUE(StoreClient::GetAuthTicket().empty());
    // The flags start as true, so each callback has to run and report failure. A callback that
    // never came would leave its flag true and fail the check.
    bool found = true, downloaded = true, uploaded = true;
    StoreClient::FindLeaderboard("playerRank", [&](bool f) { found = f; });
    StoreClient::DownloadTopEntries("playerRank", 1, 50, [&](bool ok, auto) { downloaded = ok; });
    StoreClient::UploadScoreForced("playerRank", 5, [&](bool ok) { uploaded = ok; });
    // Answers may wait in a queue, so they are delivered by hand here before the flags are read.
    StoreClient::RunCallbacks();
    EXPECT_FALSE(found || downloaded || uploaded);
    EXPECT_FALSE(Files::Exists(StoreClient::DataFile())) << "nothing was kept";
    EXPECT_EQ(NameContainer::Shared().soldCarCount, 0);
}

TEST_F(StoreTest, ResettingEveryStatisticMustBeConfirmed) {
    TQUserData* store = Connect();
    EventManager::AddStats.Invoke(SteamStatsID::paint_car);
    Frames();
    // Without the confirmation the call reports false and the count stays at 1. With it, the
    // statistic returns to 0 and the achievement it unlocked is locked again.
    EXPECT_FALSE(store->ResetAllStats(false));
    EXPECT_EQ(Stat("paint_car"), 1);
    EXPECT_TRUE(store->ResetAllStats(true));
    EXPECT_EQ(Stat("paint_car"), 0);
    EXPECT_FALSE(TQUserData::HasAchievement(SteamAchievementID::paintcar_1));
    EXPECT_EQ(NameContainer::Shared().steamLeaderboardScore, 0);
}

TEST_F(StoreTest, TheAvatarIsTurnedToRowsFromTheBottomAndTheTicketIsHex) {
    // Two rows of one pixel: red on top, blue below.
    const NameContainer_Picture p = TQUserData::Covert(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    // Two pixels of four channels give eight floats, with a byte of 255 becoming 1.0. Index 2 is
    // the blue of the first pixel and index 4 the red of the second.
    ASSERT_EQ(p.rgba.size(), 8u);
    EXPECT_FLOAT_EQ(p.rgba[2], 1.0f) << "the bottom row is the image's lower (blue) one";
    EXPECT_FLOAT_EQ(p.rgba[4], 1.0f) << "the top row is the image's upper (red) one";
    // A picture of 4 x 4 needs 64 bytes, so three bytes give an empty picture rather than a partly
    // filled one.
    EXPECT_TRUE(TQUserData::Covert(4, 4, {1, 2, 3}).empty()) << "a short image is refused";

    TQUserData* store = Connect();
    const std::string ticket = store->GetSteamAuthTicket();
    EXPECT_EQ(ticket.size(), 32u);
    // Finding no character outside the set means the whole ticket is upper-case hex.
    EXPECT_EQ(ticket.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

// The leaderboard screen's rows, filled from a record as the store hands it.
class LeaderboardScreenTest : public StoreTest {
protected:
    // Builds the screen by hand with the given number of rows. Slots and status objects are
    // separate root objects, so their own active flags can be read whatever the state of the
    // board.
    TQ_LeaderboardDisplayer* Screen(int rows) {
        GameObject* root = GameObject::Create("Board");
        // The root is switched off before the displayer is added and stays off, so the test drives
        // it by calling UpdateSlots directly on fields that are already filled.
        root->SetActive(false);
        TQ_LeaderboardDisplayer* d = root->AddComponent<TQ_LeaderboardDisplayer>();
        auto slot = [](const std::string& name) {
            GameObject* go = GameObject::Create(name);
            LeaderBoardSlot* s = go->AddComponent<LeaderBoardSlot>();
            s->indexText = GameObject::Create("i", &go->transform())->AddComponent<Text>();
            s->classText = GameObject::Create("c", &go->transform())->AddComponent<Text>();
            return s;
        };
        for (int i = 0; i < rows; ++i) d->slots.push_back(slot("slot" + std::to_string(i)));
        d->mySlot = slot("mine");
        d->errorData = GameObject::Create("error");
        d->errorText = d->errorData->AddComponent<Text>();
        d->refeshBttn = GameObject::Create("refresh");
        d->waitingData = GameObject::Create("waiting");
        return d;
    }
};

TEST_F(LeaderboardScreenTest, RowsTakeTheEntriesWithTheirClassesAndAFailureNeverLeavesItWaiting) {
    // The ranks sit on the edges of the classes: 1 alone, 2 to 3, 4 to 10, 11 to 20, and 21
    // onwards. Rank 0, no place at all, falls into the last class.
    for (auto [rank, cls] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 3}, {11, 4}, {20, 4}, {21, 5}, {0, 5}})
        EXPECT_EQ(TQ_LeaderboardDisplayer::ClassOf(rank), cls) << rank;

    TQ_LeaderboardDisplayer* d = Screen(10);
    d->levels = {"L1", "L2", "L3", "L4", "L5"};
    LeaderBoardInfo info;
    // Seven entries for ten rows, so the last three rows must be hidden.
    for (int i = 1; i <= 7; ++i) info.players.push_back({i, 100 - i, "P" + std::to_string(i), {}});
    info.myInfo = {120, 3, "Me", {}};
    d->UpdateSlots(info);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d->slots[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < 7) << i;
    // Slot 3 holds rank 4, which is class 3. Classes count from 1 and the level names from 0, so
    // it takes the third name.
    EXPECT_EQ(d->slots[3]->classText->text, "L3");
    EXPECT_TRUE(d->mySlot->gameObject()->activeSelf());
    EXPECT_EQ(d->mySlot->indexText->text, "#120");
    // Rank 120 is not among the listed rows; the player's own slot is filled from myInfo and gets
    // class 5.
    EXPECT_EQ(d->mySlot->classText->text, "L5");
    EXPECT_FALSE(d->waitingData->activeSelf());

    d->UpdateSlots(LeaderBoardInfo{}, "the top of the board could not be read");
    EXPECT_TRUE(d->errorData->activeSelf());
    EXPECT_EQ(d->errorText->text, "the top of the board could not be read");
    EXPECT_TRUE(d->refeshBttn->activeSelf()) << "it can be tried again";
    // The waiting sign has to go off after a failure just as after a success, or the screen would
    // seem to load forever.
    EXPECT_FALSE(d->waitingData->activeSelf());
}

TEST_F(LeaderboardScreenTest, ABoardTheStoreDoesNotHaveGivesTheEmptyRecord) {
    Connect();
    // An unanswered request would leave the record just as empty as the expected answer, so the
    // flag tells the two apart.
    bool answered = false;
    LeaderBoardInfo got;
    TQUserData::Instance->GetLeaderBoard(static_cast<SteamLeaderboardID>(5), [&](LeaderBoardInfo info, std::string) {
        answered = true;
        got = info;
    });
    // The callback writes to locals of this test by reference, so the answer has to arrive before
    // the test returns.
    Frames();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(got.players.empty());
    EXPECT_EQ(got.myInfo.rank, 0);
    EXPECT_TRUE(Log::Contains("Hiç veri yok!"));
}

}  // namespace
