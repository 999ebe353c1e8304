#pragma once
// The desktop store's client library as this machine has it: a local store service. No store runs
// here, so the service keeps the player's statistics, achievements and leaderboard score itself, in
// <data folder>/StoreData.json (written atomically, apart from the save, so a new game never wipes
// them). Its setting is <content>/services/store.json; a file of the same shape in the data folder
// (<data folder>/StoreSettings.json) takes its place for that player:
//     {"connected": true, "playerName": "Player", "leaderboard": [{"name": "...", "score": 120}],
//      "achievementRules": [{"name": "sellcar_1", "stat": "sold_car", "atLeast": 1}]}
// "connected": false is a player who does not run the store: starting the client finds none and
// every call fails (false, or a callback told it failed). A missing file means not connected; a
// broken one is logged and means the same. The other players on the board and the rules by which
// the store unlocks achievements from statistics are the store's own configuration.
//
// Requests that a real store answers later (boards, scores, avatars) are answered by RunCallbacks,
// which the game calls once a frame, in the order they were made. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class StoreClient {
public:
    struct BoardEntry {
        std::string name;
        int score = 0;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("score", score);
        }
    };
    struct AchievementRule {
        std::string name, stat;
        int atLeast = 1;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("stat", stat);
            v("atLeast", atLeast);
        }
    };
    struct Settings {
        bool connected = false;
        std::string playerName = "Player";
        std::vector<BoardEntry> leaderboard;  // the other players on "playerRank"
        std::vector<AchievementRule> achievementRules;
        std::vector<std::string> stats;         // every statistic the store knows, by name
        std::vector<std::string> achievements;  // every achievement the store knows, by name

        template <class V>
        void Fields(V& v) {
            v("connected", connected);
            v("playerName", playerName);
            v("leaderboard", leaderboard);
            v("achievementRules", achievementRules);
            v("stats", stats);
            v("achievements", achievements);
        }
    };
    // One row of a board as the store hands it out.
    struct LeaderboardEntry {
        int globalRank = 0;  // from 1
        int score = 0;
        std::string name;
        std::uint64_t userId = 0;
    };
    struct Avatar {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    };

    static constexpr std::uint64_t kPlayerId = 76561190000000001ULL;

    // The store's start call: true when a store answers. The setting is read on the first call.
    static bool Init();
    // Started and answering.
    static bool IsRunning();
    // The player's store name; "" while no store answers.
    static std::string GetPersonaName();
    static std::uint64_t GetUserId();  // 0 while no store answers

    // Statistics by name; false while not running or for a name the store does not know.
    static bool GetStat(const std::string& name, int& value);
    static bool SetStat(const std::string& name, int value);
    static bool AddStat(const std::string& name, int amount);
    // Sends the statistics: the store applies its achievement rules and keeps them (the file).
    static bool StoreStats();
    static bool ResetAllStats(bool achievementsToo);

    static int GetNumAchievements();
    static std::string GetAchievementName(int index);  // "" out of range
    static bool GetAchievement(const std::string& name, bool& achieved);
    static bool SetAchievement(const std::string& name);  // false for a name the store does not list

    // Later, through RunCallbacks. A board that does not exist (or no store) answers found = false.
    static void FindLeaderboard(const std::string& name, std::function<void(bool found)> done);
    static void DownloadTopEntries(const std::string& board, int first, int last,
                                   std::function<void(bool ok, std::vector<LeaderboardEntry>)> done);
    static void DownloadEntriesAroundUser(const std::string& board, int before, int after,
                                          std::function<void(bool ok, std::vector<LeaderboardEntry>)> done);
    static void UploadScoreForced(const std::string& board, int score, std::function<void(bool ok)> done);
    static void GetLargeAvatar(std::uint64_t userId, std::function<void(bool ok, Avatar)> done);
    static std::vector<std::uint8_t> GetAuthTicket();  // empty while not running

    // Answers the requests made so far, in order.
    static void RunCallbacks();
    static int PendingCallbacks();
    static void Shutdown();

    static Settings ReadSettings(const std::filesystem::path& file);
    static std::filesystem::path DataFile();
    // Replaces the setting (tests); the client is stopped.
    static void SetSettings(const Settings& settings);
    // Stopped, requests dropped, and the setting and the data read again on the next Init.
    static void Reset();
};
