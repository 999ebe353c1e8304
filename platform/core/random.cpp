#include "platform/core/random.h"

#include <cmath>
#include <utility>

namespace {

struct State {
    std::uint64_t s[4];
};

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

State Seeded(std::uint64_t seed) {
    State state;
    for (std::uint64_t& word : state.s) word = SplitMix64(seed);
    return state;
}

State& Current() {
    static State state = Seeded(1);
    return state;
}

std::uint64_t& RunSeed() {
    static std::uint64_t seed = 1;
    return seed;
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Uniform on [0, 1] with both ends reachable: 53 random bits over 2^53 - 1.
double Unit() {
    constexpr double kTop = 9007199254740991.0;  // 2^53 - 1
    return static_cast<double>(Random::NextU64() >> 11) / kTop;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    RunSeed() = seed;
    Current() = Seeded(seed);
}

std::uint64_t Random::Seed() { return RunSeed(); }

RandomStream::RandomStream(std::uint64_t salt) {
    std::uint64_t mixed = RunSeed() ^ (salt * 0x9e3779b97f4a7c15ULL);
    const State state = Seeded(SplitMix64(mixed));
    for (int i = 0; i < 4; ++i) s_[i] = state.s[i];
}

// Swapping in and out keeps both sequences where they were; scopes nest.
RandomScope::RandomScope(RandomStream& stream) : stream_(stream) {
    if (stream_.active_) return;
    stream_.active_ = swapped_ = true;
    for (int i = 0; i < 4; ++i) std::swap(Current().s[i], stream_.s_[i]);
}

RandomScope::~RandomScope() {
    if (!swapped_) return;
    for (int i = 0; i < 4; ++i) std::swap(Current().s[i], stream_.s_[i]);
    stream_.active_ = false;
}

std::uint64_t Random::NextU64() {
    std::uint64_t* s = Current().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the first (2^64 mod span) values leaves every remainder equally likely.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t x;
    do {
        x = NextU64();
    } while (x < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive) || !std::isfinite(minInclusive) || !std::isfinite(maxInclusive))
        return minInclusive;
    // In double so that a range as wide as the floats themselves does not overflow.
    const double lo = minInclusive, hi = maxInclusive;
    double v = lo + (hi - lo) * Unit();
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<float>(v);
}

float Random::value() { return static_cast<float>(Unit()); }
