#pragma once
// The drag race's plain records: the rules and outcome of one race, the opponent's driving, the
// running times and distances, and the small rules every part of the race shares (the stake, the
// opponent's power, the shift feedback, who wins). None of it is saved.

#include <array>

#include <glm/vec2.hpp>

#include "game/frame/data_container.h"

struct DragRace_GeneralData {
    bool isMyEnd = false;              // the player has passed the finish
    bool isAIEnd = false;              // the opponent has passed the finish
    bool winnerIsPlayer = false;       // the time comparison at the end
    bool isPlayerTimePenal = false;    // jump start taken
    bool hasEliminateRisk = false;     // past the start line while lining up
    bool playerEliminated = false;     // the elimination countdown ran out
    float playerTimePenalAmount = 10;  // seconds added for a jump start
    float playerTotalTimeResult = 0;   // the player's time plus penalty
    float endDis = 300;                // track length along the car parent's local z
    float additionalTorque = 100;      // added to both cars' maximum torque for the race
    float generalTimer = 20;           // line-up time limit
    float raceLineWaitTime = 3;        // how long the player must hold at the line
    float raceStartOffset = 2;         // the start line lies this far before the start point
    float eliminatePlayerTime = 5;     // elimination countdown
    float myTime = 0;                  // the player's start stamp, then the player's elapsed time
    float forgivenessLine = -0.3f;     // how far past the start line still counts as behind it
    float minimumDifficultyPercentage = 0.95f;
    float minimumEndRaceLine = 0;
    float maximumEndRaceLine = 0;
};

struct DragRace_OpponentData {
    float aiPower = 1;        // throttle and chance of each gear change
    float aiGearTime = 0;     // wait before a wished gear change
    float aiGearTmpTime = 0;  // the running wait
    bool lastAIWantGear = false;
    bool isAIArrived = false;
    bool aiWantGear = false;
    glm::vec2 aiPowerVector{0.85f, 1.0f};  // lowest and highest power
};

struct DragRace_RaceData {
    float raceTime = 0, myEndTime = 0, aiEndTime = 0, myDis = 0, aiDis = 0;
};

// Which feedback a gear change gets: none on an exact bound.
enum class DragRace_ShiftQuality : int { None = 0, Late = 1, Good = 2, Best = 3 };

struct DragRaceGameData {
    using GeneralData = DragRace_GeneralData;
    using OpponentData = DragRace_OpponentData;
    using RaceData = DragRace_RaceData;

    GeneralData generalData;
    OpponentData opponentData;
    RaceData raceData;
    DataContainer::DragRaceConfig dragRaceConfig;

    // The tuning values of the race, from the design-time configuration.
    void ApplyRemoteConfig(const DataContainer::DragRaceConfig& config);
    // Signed distance of the player's car (world z) behind the start line: positive is behind.
    float CalculateRaceControl(float startPointZ, float playerZ) const {
        return startPointZ - playerZ - generalData.raceStartOffset;
    }
    bool CalculateIsPassed(float localZ) const { return localZ >= generalData.endDis; }
};

class DragRaceRules {
public:
    DragRaceRules() = delete;

    // Below this share of a car stake's value apart, the two cars can be the stake (15 %).
    static constexpr float kCarStakeBand = 15;
    static constexpr float kCarStakeChance = 0.4f;

    // The money stake with the five random factors r[0..4] = r1..r5, each in [0.8, 1.2]. A record
    // with no value or speed of its own counts as 1 there, so the stake is always a number.
    static float Stake(float aiMV, float myMV, float aiMaxSpeed, float myMaxSpeed, float speedRatio, float mvRatio,
                       const std::array<float, 5>& r);
    // Five factors drawn in order from the game's random source.
    static std::array<float, 5> DrawStakeFactors();
    // The cars can be the stake: market values strictly within 15 % of the opponent's.
    static bool ValuesCloseForCarStake(float myMV, float aiMV);
    // The lowest power the opponent may be drawn with, and whether that bound is the difficulty
    // floor (a draw in [minimumDifficulty, high]) rather than the speed-scaled low.
    static float OpponentPowerLow(float mySpeed, float aiSpeed, glm::vec2 range, bool& useDifficultyFloor);
    // A full draw of the opponent's power.
    static float DrawOpponentPower(float mySpeed, float aiSpeed, glm::vec2 range, float minimumDifficulty);
    // Feedback for a gear change at `rpm` with the engine's top `max` (both in thousands).
    static DragRace_ShiftQuality ClassifyShift(float max, float rpm);
    // Equal times go to the player.
    static bool PlayerWins(float playerTotal, float aiTime) { return playerTotal <= aiTime; }
    // The player's time with the jump-start penalty.
    static float PlayerTotal(float elapsed, bool penal, float penalty) { return elapsed + (penal ? penalty : 0.0f); }
};
