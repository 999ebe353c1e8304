/*
 * Copies the race's tuning values into its working records and works out the stake, the opponent's
 * power and the shift feedback. The rules keep no state: results depend on the arguments and, for
 * the two draws, on the random source.
 */
#include "game/activities/drag_race_data.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

void DragRaceGameData::ApplyRemoteConfig(const DataContainer::DragRaceConfig& config) {
    dragRaceConfig = config;
    GeneralData& g = generalData;
    g.additionalTorque = config.additionalTorque;
    g.generalTimer = config.generalTimer;
    g.raceLineWaitTime = config.raceLineWaitTime;
    g.raceStartOffset = config.raceStartOffset;
    g.forgivenessLine = config.forgivenessLine;
    g.eliminatePlayerTime = config.eliminatePlayerTime;
    g.minimumDifficultyPercentage = config.minimumDifficultyPercentage;
    opponentData.aiPowerVector = {config.minimumAiPower, config.maximumAiPower};
    g.minimumEndRaceLine = config.minimumEndRaceLine;
    g.maximumEndRaceLine = config.maximumEndRaceLine;
}

namespace {
// A divisor that is not a positive number counts as 1.
float Divisor(float v) { return std::isfinite(v) && v > 0 ? v : 1.0f; }
// One NaN would spread through the whole sum in Stake, so such a term drops to 0 instead.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

float DragRaceRules::Stake(float aiMV, float myMV, float aiMaxSpeed, float myMaxSpeed, float speedRatio, float mvRatio,
                           const std::array<float, 5>& r) {
    // With all factors 1, both speeds 200, both values 10000, speedRatio 100 and mvRatio 50, the
    // stake is 100 + 100 + 50 = 250.
    const float speedPart = Finite(speedRatio) * r[1] * (Finite(aiMaxSpeed) * r[0] / Divisor(myMaxSpeed));
    const float valuePart = Finite(mvRatio) * r[3] * (Finite(aiMV) * r[2] / Divisor(myMV));
    return std::max(0.0f, r[4] * (Finite(aiMV) * 0.01f + speedPart + valuePart));
}

std::array<float, 5> DragRaceRules::DrawStakeFactors() {
    std::array<float, 5> r{};
    for (float& f : r) f = Random::Range(0.8f, 1.2f);
    return r;
}

bool DragRaceRules::ValuesCloseForCarStake(float myMV, float aiMV) {
    // The band comes from the opponent's value alone: at 10000 the player's car must lie between
    // 8500 and 11500, both excluded. An opponent value of 0 never matches.
    const float band = aiMV * kCarStakeBand / 100;
    return myMV > aiMV - band && myMV < aiMV + band;
}

float DragRaceRules::OpponentPowerLow(float mySpeed, float aiSpeed, glm::vec2 range, bool& useDifficultyFloor) {
    useDifficultyFloor = false;
    if (mySpeed >= aiSpeed) return range.x;
    // The slower the player's car, the higher the low bound. For 150 against 200 in [0.85, 1], d
    // is 0.25 and low is 0.8875, which asks for the floor; for 100 against 200 low is 0.925 and
    // stands.
    const float d = std::clamp((aiSpeed - mySpeed) / Divisor(aiSpeed), 0.0f, 1.0f);
    const float low = range.x + d * (range.y - range.x);
    if (low < 0.9f) useDifficultyFloor = true;
    return low;
}

float DragRaceRules::DrawOpponentPower(float mySpeed, float aiSpeed, glm::vec2 range, float minimumDifficulty) {
    bool floor = false;
    float low = OpponentPowerLow(mySpeed, aiSpeed, range, floor);
    // A player at least as fast gets one draw over the full range, whatever the floor.
    if (mySpeed >= aiSpeed) return Random::Range(range.x, range.y);
    // Here the floor is itself drawn, and the final draw lies between it and the top, which leans
    // the power upwards.
    if (floor) low = Random::Range(minimumDifficulty, range.y);
    return Random::Range(low, range.y);
}

DragRace_ShiftQuality DragRaceRules::ClassifyShift(float max, float rpm) {
    // For max 7, above 6.5 is Good, 5.5 to 6.5 Best, 5 to 5.5 Good and below 5 Late.
    if (rpm > max - 0.5f) return DragRace_ShiftQuality::Good;
    if (rpm > max - 1.5f && rpm < max - 0.5f) return DragRace_ShiftQuality::Best;
    if (rpm > max - 2 && rpm < max - 1.5f) return DragRace_ShiftQuality::Good;
    if (rpm < max - 2) return DragRace_ShiftQuality::Late;
    return DragRace_ShiftQuality::None;
}
