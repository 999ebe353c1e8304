#pragma once

#include <cstdint>

// One sequence of draws: xoshiro256** seeded through splitmix64, so a seed gives the same sequence
// on every machine and compiler. Every kind of draw in the game is made here, whichever sequence
// it comes from. Main thread only.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed);

    int Range(int minInclusive, int maxExclusive);  // empty or reversed range -> min
    float Range(float minInclusive, float maxInclusive);  // reversed -> min
    float value();  // [0, 1], both ends included
    std::uint64_t NextU64();

private:
    friend class Random;
    friend class RandomScope;
    std::uint64_t s_[4];
    bool inScope_ = false;
};

// The game's draws. They come from the run's main sequence, or, while a RandomScope lives, from
// the sequence that scope put in its place.
class Random {
public:
    static void InitState(std::uint64_t seed);  // --seed N; seed 1 at start-up
    // The seed of the run (1 unless --seed gave another).
    static std::uint64_t Seed();

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static std::uint64_t NextU64();

    // A second sequence, seeded with the run's, for what only decorates the town (passers-by,
    // crowds, bodies, a door's pitch): the game's own draws (cars, customers, prices) then repeat
    // for a seed whatever the scenery does. Drawn from directly, never through a scope.
    static RandomSequence& Ambient();
    // A sequence of a piece's own, seeded from the run's seed and `salt` (the seed at the time it
    // is made). Drawn from in a RandomScope, a piece added later does not change what the rest of
    // a seeded run draws.
    static RandomSequence Stream(std::uint64_t salt);
    // A one-off sequence derived from where the main one stands and `salt`, without drawing from
    // it; each one made differs from the one before, however little the main sequence moved. For
    // pieces whose draws must not shift everyone else's.
    static RandomSequence SideStream(std::uint64_t salt);
};

// While it lives, Random's draws come from `sequence` and the main one stands still; both go on
// afterwards exactly where they were. A scope inside another of the same sequence changes nothing.
class RandomScope {
public:
    explicit RandomScope(RandomSequence& sequence);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    RandomSequence& sequence_;
    bool swapped_ = false;
};
