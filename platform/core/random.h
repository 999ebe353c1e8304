#pragma once

#include <cstdint>

// The game's one source of randomness: xoshiro256** seeded through splitmix64, so a seed gives the
// same sequence on every machine and compiler. Main thread only.
class Random {
public:
    static void InitState(std::uint64_t seed);  // --seed N; seed 1 at start-up
    static int Range(int minInclusive, int maxExclusive);  // empty or reversed range -> min
    static float Range(float minInclusive, float maxInclusive);  // reversed -> min
    static float value();  // [0, 1], both ends included
    static std::uint64_t NextU64();
};

// A second sequence for what only dresses the scene (bar guests, table props, billboards, a
// drunk view's sway): seeded with the game's seed, so runs still repeat, but drawing from it never
// moves the game's own sequence (cars, prices, customers), however often the scenery changes.
class SceneryRandom {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
};
