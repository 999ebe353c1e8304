#pragma once
// What the store told us about the player, kept for the menus: the store name, the office's name,
// the avatar, each statistic as last read, and the leaderboard score and rank.

#include <cstdint>
#include <string>
#include <vector>

#include "game/store/steam_stats_id.h"

struct NameContainer_Picture {
    int width = 0, height = 0;
    std::vector<float> rgba;  // rows from the bottom, 0..1 a channel
    bool empty() const { return width <= 0 || height <= 0; }
};

class NameContainer {
public:
    using Picture = NameContainer_Picture;

    std::string steamName, officeName;
    Picture steamAvatar;
    int dataIsReady = 0, soldCarCount = 0, boughtCarCount = 0, bargainCount = 0, successBargainCount = 0,
        repairCarCount = 0, tuningCarCount = 0, washCarCount = 0, paintCarCount = 0, fuelCarCount = 0,
        decorationCount = 0, driftScore = 0, expertiseCarCount = 0, sellScrapCount = 0, expertiseScamCount = 0,
        towCarCount = 0, dragRaceTotalRace = 0, dragRaceWinCount = 0, dragRaceLoseCount = 0, dragRaceWonCarCount = 0;
    int steamLeaderboardScore = 0, steamLeaderboardRank = 0;
    // One per line: the computer's bidders and drivers.
    std::string randomNames = "Kaan\nDeniz\nMert\nEce\nBaran\nSelin\nArda\nZeynep\nEmre\nDefne\nOnur\nIrmak";

    // The field a statistic is read into, or null for one without a field.
    int* Field(SteamStatsID id);
    // A random line of randomNames; "" when there is none.
    std::string GetRandomName() const;
    const std::string& GetSteamName() const { return steamName; }
    // The player's store name for the race screens; "Player" while no store answered.
    static std::string PlayerName();
    const std::string& GetOfficeName() const { return officeName; }
    const Picture* GetSteamIcon() const { return steamAvatar.empty() ? nullptr : &steamAvatar; }

    // The game's one container (the asset the menus read).
    static NameContainer& Shared();
};
