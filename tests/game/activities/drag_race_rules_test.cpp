// The race's shared rules: the money stake, when the cars themselves can be the stake, how strong
// the opponent may be drawn, the shift feedback bands and who wins on equal times.
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "game/activities/drag_race_data.h"
#include "game/activities/drag_race_widgets.h"
#include "platform/core/random.h"

namespace {

TEST(DragRaceRules, StakeFollowsTheValuesAndSpeedsOfBothCars) {
    struct Row {
        float aiMV, myMV, aiSpeed, mySpeed, r;
        float stake;
    };
    // The first term shrinks when the opponent's car is worth less: at half the value 200 becomes
    // 100, and at no value it is 0, which leaves 200 * 1.25 = 250 for speed alone.
    const Row rows[] = {
        {20000, 10000, 250, 200, 1.0f, 1050},  // 200 + 200 * 1.25 + 300 * 2
        {10000, 10000, 250, 250, 1.0f, 600},   // equal cars
        {10000, 20000, 200, 250, 1.0f, 410},   // 100 + 160 + 150: a weaker opponent asks less
        {20000, 10000, 250, 200, 1.2f, 1708.8f},  // 1.2 * (200 + 200 * 1.2 * 1.5 + 300 * 1.2 * 2.4)
        {20000, 10000, 250, 200, 0.8f, 595.2f},   // 0.8 * (200 + 200 * 0.8 * 1.0 + 300 * 0.8 * 1.6)
        {0, 10000, 250, 200, 1.0f, 250},       // an opponent worth nothing still races for speed
    };
    for (const Row& row : rows) {
        // All five random factors get the same value, so the expected stake can be worked out by
        // hand.
        const std::array<float, 5> r{row.r, row.r, row.r, row.r, row.r};
        EXPECT_NEAR(DragRaceRules::Stake(row.aiMV, row.myMV, row.aiSpeed, row.mySpeed, 200, 300, r), row.stake, 0.05f)
            << row.aiMV << " vs " << row.myMV;
    }
}

TEST(DragRaceRules, StakeNeverDividesByZero) {
    const std::array<float, 5> one{1, 1, 1, 1, 1};
    for (const float mine : {0.0f, -5.0f, NAN}) {
        // The bad number stands in for both the player's value and speed, so both divisors are
        // tested. The sum is 6,050,200, where neighbouring floats lie 0.5 apart, hence the wide
        // tolerance.
        const float stake = DragRaceRules::Stake(20000, mine, 250, mine, 200, 300, one);
        EXPECT_TRUE(std::isfinite(stake)) << mine;
        EXPECT_NEAR(stake, 200 + 200 * 250 + 300 * 20000, 1) << "a divisor without a value counts as 1";
    }
}

TEST(DragRaceRules, DrawnStakeFactorsStayInTheirBand) {
    // A fixed seed repeats the same draws on every run.
    Random::InitState(5);
    for (int i = 0; i < 200; ++i)
        for (float f : DragRaceRules::DrawStakeFactors()) {
            EXPECT_GE(f, 0.8f);
            EXPECT_LE(f, 1.2f);
        }
}

TEST(DragRaceRules, CarsAreTheStakeOnlyWithinFifteenPercent) {
    struct Row {
        float mine, theirs;
        bool close;
    };
    // The gap is measured against the opponent's value: 8,600 is 14% below 10,000 and passes,
    // though it would be over 16% of 8,600. Exactly 15% on either side is already too far, and two
    // worthless cars do not qualify.
    const Row rows[] = {{10000, 10000, true}, {8600, 10000, true}, {8500, 10000, false}, {11499, 10000, true},
                        {11500, 10000, false}, {0, 0, false}};
    for (const Row& row : rows)
        EXPECT_EQ(DragRaceRules::ValuesCloseForCarStake(row.mine, row.theirs), row.close) << row.mine;
}

TEST(DragRaceRules, OpponentPowerRisesWithItsSpeedEdge) {
    const glm::vec2 range{0.85f, 1.0f};
    Random::InitState(9);
    for (int i = 0; i < 300; ++i) {
        // The player's speed comes first, the opponent's second. The edge is a share of the
        // opponent's own speed: 200 against 250 gives 0.2, and 150 against 300 gives 0.5.
        const float even = DragRaceRules::DrawOpponentPower(250, 250, range, 0.95f);
        EXPECT_GE(even, 0.85f);
        EXPECT_LE(even, 1.0f);
        // Faster by less than a third of its own speed: never below the difficulty floor.
        EXPECT_GE(DragRaceRules::DrawOpponentPower(200, 250, range, 0.95f), 0.95f);
        // Faster by half: at least 0.85 + 0.15 * 0.5.
        EXPECT_GE(DragRaceRules::DrawOpponentPower(150, 300, range, 0.95f), 0.925f - 1e-5f);
    }
    // Starts as true to show that the call itself clears it for a slower opponent, whose lower
    // bound stays at the bottom of the range.
    bool floor = true;
    EXPECT_FLOAT_EQ(DragRaceRules::OpponentPowerLow(300, 200, range, floor), 0.85f);
    EXPECT_FALSE(floor);
}

TEST(DragRaceRules, ShiftFeedbackBands) {
    using Q = DragRace_ShiftQuality;
    // Both speeds are in thousands. Best lies around 6.0 with Good on either side of it, and Late
    // is far below; 6.5, 5.5 and 5.0 fall between the rated bands and give no feedback.
    struct Row {
        float rpm;
        Q quality;
    };
    // Top 7 (thousands).
    const Row rows[] = {{6.8f, Q::Good}, {6.0f, Q::Best}, {5.2f, Q::Good}, {4.0f, Q::Late},
                        {6.5f, Q::None}, {5.5f, Q::None}, {5.0f, Q::None}};
    for (const Row& row : rows) EXPECT_EQ(DragRaceRules::ClassifyShift(7, row.rpm), row.quality) << row.rpm;
}

TEST(DragRaceRules, WinnerAndTimes) {
    EXPECT_TRUE(DragRaceRules::PlayerWins(12.0f, 12.0f)) << "equal times go to the player";
    EXPECT_FALSE(DragRaceRules::PlayerWins(12.1f, 12.0f));
    // A jump start first across the line still loses on time with the 10 s penalty.
    EXPECT_FALSE(DragRaceRules::PlayerWins(DragRaceRules::PlayerTotal(9.0f, true, 10), 14.0f));
    // One decimal is shown, and it is dropped when it would be zero.
    EXPECT_EQ(DragRaceTimeText(12.34f), "12.3");
    EXPECT_EQ(DragRaceTimeText(12.0f), "12");
}

TEST(DragRaceRules, TuningComesFromTheConfiguration) {
    DataContainer::DragRaceConfig config;
    config.generalTimer = 7;
    config.minimumAiPower = 0.5f;
    config.maximumEndRaceLine = 400;
    DragRaceGameData data;
    data.ApplyRemoteConfig(config);
    EXPECT_FLOAT_EQ(data.generalData.generalTimer, 7);
    EXPECT_FLOAT_EQ(data.opponentData.aiPowerVector.x, 0.5f);
    EXPECT_FLOAT_EQ(data.generalData.maximumEndRaceLine, 400);
    // The car at -7 is 7 behind the start, and the offset takes off 2.
    EXPECT_FLOAT_EQ(data.CalculateRaceControl(0, -7), 5) << "start z - car z - offset";
    data.generalData.endDis = 300;
    // Reaching the end distance exactly counts as passed.
    EXPECT_TRUE(data.CalculateIsPassed(300));
    EXPECT_FALSE(data.CalculateIsPassed(299.9f));
}

}  // namespace
