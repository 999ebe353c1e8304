/*
 * Generates the seeded random numbers of a run and hands out further sequences derived from the
 * same seed. Random's static draws forward to the sequence returned by Main(), and a RandomScope
 * redirects them by exchanging that sequence's state words with another's. InitState restarts the
 * seed, the main and ambient sequences and the side stream count together, so it has to come
 * before making streams that should follow the new seed.
 */
#include "platform/core/random.h"

#include <cmath>
#include <utility>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63; 0 would shift by 64, which is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The ambient sequence starts from another seed word, so it never runs in step with the game's.
constexpr std::uint64_t kAmbientSalt = 0xa5a5'5a5a'c3c3'3c3cULL;

std::uint64_t& RunSeed() {
    // Matches the initial seed of Main() and Ambient(), so a run without InitState draws as after
    // InitState(1).
    static std::uint64_t seed = 1;
    return seed;
}

std::uint64_t& SideStreamsMade() {
    static std::uint64_t count = 0;
    return count;
}

RandomSequence& Main() {
    static RandomSequence sequence(1);
    return sequence;
}

// Uniform on [0, 1] with both ends reachable: 53 random bits over 2^53 - 1.
double Unit(RandomSequence& sequence) {
    constexpr double kTop = 9007199254740991.0;  // 2^53 - 1
    return static_cast<double>(sequence.NextU64() >> 11) / kTop;
}

}  // namespace

RandomSequence::RandomSequence(std::uint64_t seed) {
    for (std::uint64_t& word : s_) word = SplitMix64(seed);
}

std::uint64_t RandomSequence::NextU64() {
    std::uint64_t* s = s_;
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

float RandomSequence::value() { return static_cast<float>(Unit(*this)); }

int RandomSequence::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the first (2^64 mod span) values leaves every remainder equally likely.
    const std::uint64_t threshold = (0 - span) % span;
    // For Range(1, 7) the span is 6 and the threshold 4: a draw of 0 to 3 is thrown away, and a
    // draw of 10 gives 1 + 10 % 6 = 5.
    std::uint64_t x;
    do {
        x = NextU64();
    } while (x < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % span));
}

float RandomSequence::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive) || !std::isfinite(minInclusive) || !std::isfinite(maxInclusive))
        return minInclusive;
    // In double so that a range as wide as the floats themselves does not overflow.
    const double lo = minInclusive, hi = maxInclusive;
    double v = lo + (hi - lo) * Unit(*this);
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<float>(v);
}

void Random::InitState(std::uint64_t seed) {
    RunSeed() = seed;
    Main() = RandomSequence(seed);
    Ambient() = RandomSequence(seed ^ kAmbientSalt);
    SideStreamsMade() = 0;
}

std::uint64_t Random::Seed() { return RunSeed(); }

int Random::Range(int minInclusive, int maxExclusive) { return Main().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Main().Range(minInclusive, maxInclusive); }
float Random::value() { return Main().value(); }
std::uint64_t Random::NextU64() { return Main().NextU64(); }

RandomSequence& Random::Ambient() {
    static RandomSequence sequence(1 ^ kAmbientSalt);
    return sequence;
}

RandomSequence Random::Stream(std::uint64_t salt) {
    // Depends on the run's seed and salt alone, so two calls with the same salt give identical
    // sequences.
    std::uint64_t mixed = RunSeed() ^ (salt * 0x9e3779b97f4a7c15ULL);
    return RandomSequence(SplitMix64(mixed));
}

RandomSequence Random::SideStream(std::uint64_t salt) {
    const std::uint64_t* s = Main().s_;
    // Inside a RandomScope, Main() holds the scope's words, so the result then follows that
    // sequence.
    std::uint64_t mixed = s[0] ^ Rotl(s[2], 29) ^ (salt * 0xd1b54a32d192ed03ULL) ^ ++SideStreamsMade();
    return RandomSequence(SplitMix64(mixed));
}

// Swapping in and out keeps both sequences where they were; scopes nest.
RandomScope::RandomScope(RandomSequence& sequence) : sequence_(sequence) {
    if (sequence_.inScope_) return;
    // swapped_ marks the scope that made the exchange, so an inner scope on the same sequence does
    // not undo it early.
    sequence_.inScope_ = swapped_ = true;
    std::swap(Main().s_, sequence_.s_);
}

RandomScope::~RandomScope() {
    if (!swapped_) return;
    // Scopes on different sequences must end in reverse order of creation, or the words return to
    // the wrong owners.
    std::swap(Main().s_, sequence_.s_);
    sequence_.inScope_ = false;
}
