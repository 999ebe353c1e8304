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

// The ambient sequence starts from another seed word, so it never runs in step with the game's.
constexpr std::uint64_t kAmbientSalt = 0xa5a5'5a5a'c3c3'3c3cULL;

State& Current() {
    static State state = Seeded(1);
    return state;
}

std::uint64_t& RunSeed() {
    static std::uint64_t seed = 1;
    return seed;
}

State& Ambient() {
    static State state = Seeded(1 ^ kAmbientSalt);
    return state;
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t& SideStreamsMade() {
    static std::uint64_t count = 0;
    return count;
}

std::uint64_t Next(State& state) {
    std::uint64_t* s = state.s;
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

// Uniform on [0, 1] with both ends reachable: 53 random bits over 2^53 - 1.
double Unit(State& state) {
    constexpr double kTop = 9007199254740991.0;  // 2^53 - 1
    return static_cast<double>(Next(state) >> 11) / kTop;
}

int RangeOf(State& state, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the first (2^64 mod span) values leaves every remainder equally likely.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t x;
    do {
        x = Next(state);
    } while (x < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % span));
}

float RangeOf(State& state, float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive) || !std::isfinite(minInclusive) || !std::isfinite(maxInclusive))
        return minInclusive;
    // In double so that a range as wide as the floats themselves does not overflow.
    const double lo = minInclusive, hi = maxInclusive;
    double v = lo + (hi - lo) * Unit(state);
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<float>(v);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    RunSeed() = seed;
    Current() = Seeded(seed);
    Ambient() = Seeded(seed ^ kAmbientSalt);
    SideStreamsMade() = 0;
}

RandomSideStream::RandomSideStream(std::uint64_t salt) {
    State& main = Current();
    for (int i = 0; i < 4; ++i) saved_[i] = main.s[i];
    std::uint64_t mix = main.s[0] ^ Rotl(main.s[2], 29) ^ (salt * 0xd1b54a32d192ed03ULL) ^ ++SideStreamsMade();
    main = Seeded(SplitMix64(mix));
}

RandomSideStream::~RandomSideStream() {
    State& main = Current();
    for (int i = 0; i < 4; ++i) main.s[i] = saved_[i];
}

std::uint64_t Random::NextU64() { return Next(Current()); }
int Random::Range(int minInclusive, int maxExclusive) { return RangeOf(Current(), minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return RangeOf(Current(), minInclusive, maxInclusive); }
float Random::value() { return static_cast<float>(Unit(Current())); }

int AmbientRandom::Range(int minInclusive, int maxExclusive) { return RangeOf(Ambient(), minInclusive, maxExclusive); }
float AmbientRandom::Range(float minInclusive, float maxInclusive) {
    return RangeOf(Ambient(), minInclusive, maxInclusive);
}
float AmbientRandom::value() { return static_cast<float>(Unit(Ambient())); }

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
