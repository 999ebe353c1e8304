#pragma once
// The game's side of the desktop store: connects once the player asks (the entry scene's button),
// then counts what the game reports through the hub (statistics, achievements, car deals for the
// leaderboard) and reads the values back into the NameContainer for the menus. Kept across scene
// loads; a second one made later removes itself. Without a connection every report arrives and
// changes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/store/name_container.h"
#include "game/store/steam_achievement_id.h"
#include "game/store/steam_stats_id.h"
#include "platform/core/component.h"

class Car;

struct LeaderBoardPlayer {
    int rank = 0;  // global, from 1; 0 for an empty entry
    int score = 0;
    std::string playerName;
    NameContainer_Picture playerAvatar;
};

struct LeaderBoardInfo {
    std::vector<LeaderBoardPlayer> players;  // best first
    LeaderBoardPlayer myInfo;
};

class TQUserData : public Component {
public:
    static inline TQUserData* Instance = nullptr;
    static constexpr int kTopEntries = 50;

    bool isConnectSteam = false;
    int dataIsReady = 0;
    NameContainer* userStats = &NameContainer::Shared();
    std::string hTicket;

    void TryConnectSteam();
    void GetMySteamStats();
    void GetMySteamScore();
    void AddStats(SteamStatsID id);
    void AddStats(SteamStatsID id, int amount);
    void SetStats(SteamStatsID id, int value);
    void SetAchievement(SteamAchievementID id);
    void BuyCar(Car* car);
    void SellCar(Car* car);
    void AddScoreToLeaderboard(int score);
    void SetScoreToLeaderboard(int score);
    // Developer operations. Both wipe the player's store progress, so they ask for `confirmed`
    // and refuse while a game is being saved (a save in flight reads the values).
    bool ResetAllStats(bool confirmed);
    bool RemoveAllAchievement(bool confirmed);
    std::string GetSteamAuthTicket();
    void UpdateMyAvatar();
    // The board by its id; `done` gets the record and, when a request failed, its error ("" else).
    void GetLeaderBoard(SteamLeaderboardID id, std::function<void(LeaderBoardInfo, std::string error)> done);

    // Score of a deal by the car's level (sale or purchase).
    static int DealScore(int carLevel, bool sale);
    static NameContainer_Picture Covert(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Whether the store lists the achievement as unlocked (the profile shows them).
    static bool HasAchievement(SteamAchievementID id);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Upload(const char* what);
    static bool GameIsSaving();

    std::uint64_t scoreVersion_ = 0;  // raised by every local change of the score
};
