/*
 * Checks the random numbers: that seeds repeat, that ranges keep their bounds, and that side draws
 * leave the main sequence alone. InitState seeds the main sequence and the ambient one together. A
 * RandomScope sends the static draws to another sequence until it ends, after which they come from
 * the main one again. Most checks compare a run that has extra draws mixed in with a plain run
 * from the same seed; the last test compares with fixed numbers.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

// This seeds the shared generator anew and leaves it n draws further on, so a test that needs a
// known state calls InitState again afterwards.
std::vector<std::uint64_t> Sequence(std::uint64_t seed, int n) {
    Random::InitState(seed);
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::NextU64());
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Sequence(42, 100), Sequence(42, 100));
    EXPECT_NE(Sequence(42, 100), Sequence(43, 100));
    EXPECT_NE(Sequence(0, 1).front(), 0u);  // seed 0 must not leave the generator stuck

    // Every draw kind comes from the one stream.
    auto draws = [] {
        Random::InitState(9);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 10));
            out.push_back(Random::Range(-1.0f, 1.0f));
            out.push_back(Random::value());
        }
        return out;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(RandomTest, SceneryDrawsRepeatWithTheSeedAndNeverMoveTheGamesSequence) {
    const std::vector<std::uint64_t> plain = Sequence(5, 20);
    Random::InitState(5);
    std::vector<std::uint64_t> mixed;
    std::vector<int> scenery;
    for (int i = 0; i < 20; ++i) {
        scenery.push_back(Random::Ambient().Range(0, 1000));
        scenery.push_back(static_cast<int>(Random::Ambient().Range(0.0f, 1000.0f)));
        mixed.push_back(Random::NextU64());
    }
    // The 40 ambient draws made in between have not moved the main sequence by a single step.
    EXPECT_EQ(mixed, plain);
    Random::InitState(5);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) {
        again.push_back(Random::Ambient().Range(0, 1000));
        again.push_back(static_cast<int>(Random::Ambient().Range(0.0f, 1000.0f)));
    }
    // InitState(5) has also restarted the ambient sequence, so the same calls give the same
    // scenery.
    EXPECT_EQ(again, scenery);
}

TEST(RandomTest, ASideStreamLeavesTheMainSequenceAsItWas) {
    const std::vector<std::uint64_t> plain = Sequence(7, 20);
    Random::InitState(7);
    std::vector<std::uint64_t> main, sideA, sideB;
    for (int i = 0; i < 10; ++i) main.push_back(Random::NextU64());
    {
        RandomSequence side = Random::SideStream(1);
        // The sequence is declared before its scope and so outlives it. The closing brace ends the
        // scope, and the main draws further down depend on that.
        RandomScope scope(side);
        for (int i = 0; i < 5; ++i) sideA.push_back(Random::NextU64());
    }
    {
        RandomSequence side = Random::SideStream(1);  // same salt, same main state: still a new stream
        RandomScope scope(side);
        for (int i = 0; i < 5; ++i) sideB.push_back(Random::NextU64());
    }
    for (int i = 0; i < 10; ++i) main.push_back(Random::NextU64());
    // Ten draws before and ten after the side streams make up the same 20 numbers as the plain
    // run.
    EXPECT_EQ(main, plain);
    EXPECT_NE(sideA, sideB);
    // The side stream must not simply be a copy of the main sequence: its first number is not
    // among these 20.
    EXPECT_EQ(std::find(plain.begin(), plain.end(), sideA[0]), plain.end());
}

TEST(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The upper end is left out, so -3 to 3 gives seven values.
    EXPECT_EQ(seen.size(), 7u);

    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, more than an int can hold.
        int v = Random::Range(INT_MIN, INT_MAX);  // the widest span must not overflow
        ASSERT_LT(v, INT_MAX);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives its first argument, and so does 5 to 6, which holds only 5.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
}

TEST(RandomTest, FloatRangeIsInclusiveAndSafe) {
    Random::InitState(4);
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float lowest = 2, highest = -2;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        // The distance between these ends is twice the largest float and would become infinite if
        // worked out in float.
        float wide = Random::Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        ASSERT_TRUE(std::isfinite(wide));
    }
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    // The top end is reachable: a range one float wide gives both ends.
    const float a = 1.0f, b = std::nextafter(1.0f, 2.0f);
    std::set<float> ends;
    for (int i = 0; i < 200; ++i) ends.insert(Random::Range(a, b));
    // No float lies between a and b, so the set can hold nothing but these two.
    EXPECT_EQ(ends, (std::set<float>{a, b}));

    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(2.5f, -1.0f), 2.5f);
}

}  // namespace

namespace {

TEST(RandomTest, DrawsInAStreamsScopeLeaveTheMainSequenceWhereItWas) {
    const std::vector<std::uint64_t> plain = Sequence(7, 6);

    // The same run with a stream drawing in between, its scope nested once.
    Random::InitState(7);
    RandomSequence stream = Random::Stream(0x1234);
    std::vector<std::uint64_t> main, side;
    for (int i = 0; i < 6; ++i) {
        main.push_back(Random::NextU64());
        RandomScope scope(stream);
        // If the inner scope swapped the states a second time, the draw below would come from the
        // main sequence, and main would no longer match plain.
        RandomScope again(stream);  // no second swap
        side.push_back(Random::NextU64());
    }
    EXPECT_EQ(main, plain);
    // The stream must give numbers of its own, not those of the main sequence.
    EXPECT_NE(main, side);

    // A stream repeats for the same seed and salt, and differs for another salt.
    auto drawn = [](std::uint64_t seed, std::uint64_t salt) {
        Random::InitState(seed);
        RandomSequence s = Random::Stream(salt);
        RandomScope scope(s);
        // Values in a braced list are evaluated from left to right, so the three draws have a
        // fixed order.
        return std::vector<int>{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    };
    EXPECT_EQ(drawn(3, 5), drawn(3, 5));
    EXPECT_NE(drawn(3, 5), drawn(3, 6));
    EXPECT_NE(drawn(3, 5), drawn(4, 5));
}

}  // namespace

namespace {

// Seeded runs (the e2e scripts' figures, saved games' markets) rely on every sequence giving the
// very same numbers from build to build: these were drawn once and must never move.
TEST(RandomTest, EverySequenceGivesTheSameNumbersFromBuildToBuild) {
    // The expected numbers depend on the order of the calls. Adding, removing or moving a main
    // draw shifts every main number after it up to the next InitState.
    Random::InitState(1);
    EXPECT_EQ(Random::NextU64(), 12966619160104079557ULL);
    EXPECT_EQ(Random::NextU64(), 9600361134598540522ULL);
    EXPECT_EQ(Random::NextU64(), 10590380919521690900ULL);
    EXPECT_EQ(Random::Range(0, 1000), 383);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), 1.97178411f);
    EXPECT_EQ(Random::value(), 0.143572032f);

    // The ambient sequence has its own state, so these are its first draws after InitState(1),
    // however many main draws came before.
    EXPECT_EQ(Random::Ambient().Range(0, 1000), 433);
    EXPECT_EQ(Random::Ambient().Range(-5.0f, 5.0f), -3.30059958f);
    EXPECT_EQ(Random::Ambient().value(), 0.445911109f);

    RandomSequence stream = Random::Stream(0x1234);
    {
        RandomScope scope(stream);
        EXPECT_EQ(Random::NextU64(), 6177504452351314746ULL);
        EXPECT_EQ(Random::Range(0, 1000), 725);
    }
    // The salt is 7 both times, yet each SideStream call starts a different stream, so two numbers
    // are expected in this order.
    for (std::uint64_t expected : {5627463029969650100ULL, 5031856750551893343ULL}) {
        RandomSequence side = Random::SideStream(7);
        RandomScope scope(side);
        EXPECT_EQ(Random::NextU64(), expected);
    }
    // The main sequence goes on from where value() left it; the ambient, stream and side draws in
    // between took nothing from it.
    EXPECT_EQ(Random::NextU64(), 1310552918490157286ULL);

    Random::InitState(42);
    EXPECT_EQ(Random::NextU64(), 1546998764402558742ULL);
    // The ambient sequence depends on the seed as well, so the new seed has a fixed first ambient
    // number too.
    EXPECT_EQ(Random::Ambient().Range(0, 1000000), 628934);
}

}  // namespace
