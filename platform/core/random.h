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
    // The seed of the run (1 unless --seed gave another).
    static std::uint64_t Seed();
};

// A sequence of draws of its own, seeded from the run's seed and `salt`. While a RandomScope for
// it is alive, every draw of Random (and of the helpers built on it) comes from this sequence and
// the main one stands still: a piece of the game added later does not change what the rest of a
// seeded run draws. A scope inside another of the same stream changes nothing.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t salt);

private:
    friend class RandomScope;
    std::uint64_t s_[4];
    bool active_ = false;
};

class RandomScope {
public:
    explicit RandomScope(RandomStream& stream);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    RandomStream& stream_;
    bool swapped_ = false;
};

// A second sequence, seeded with the first, for what only decorates the town (passers-by, crowds,
// bodies, a door's pitch): the game's own draws (cars, customers, prices) then repeat for a seed
// whatever the scenery does.
class AmbientRandom {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

// While it lives, the game's random source is a side stream derived from the main one (and the
// salt) without drawing from it; the main sequence goes on afterwards exactly as it would have.
// For pieces whose draws must not shift everyone else's (a seeded run stays the same run).
// Each side stream made differs from the one before, however little the main stream moved.
class RandomSideStream {
public:
    explicit RandomSideStream(std::uint64_t salt);
    ~RandomSideStream();
    RandomSideStream(const RandomSideStream&) = delete;
    RandomSideStream& operator=(const RandomSideStream&) = delete;

private:
    std::uint64_t saved_[4];
};
