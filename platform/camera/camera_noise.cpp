#include "platform/camera/camera_noise.h"

#include <cmath>

namespace {

// A well-mixed hash of a lattice point; the top 24 bits become a value in [-1, 1].
float Lattice(std::uint32_t seed, std::int64_t i) {
    std::uint64_t x = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) << 32 | seed);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<float>(x >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

float Octave(std::uint32_t seed, float time) {
    const float base = std::floor(time);
    const float f = time - base;
    const float fade = f * f * f * (f * (f * 6 - 15) + 10);  // flat at the lattice points
    const auto i = static_cast<std::int64_t>(base);
    const float a = Lattice(seed, i), b = Lattice(seed, i + 1);
    return a + (b - a) * fade;
}

}  // namespace

float CameraNoise::Value(std::uint32_t seed, float time) {
    // Weights add up to 1, so the sum stays within [-1, 1].
    return 0.65f * Octave(seed, time) + 0.35f * Octave(seed * 747796405u + 2891336453u, time * 2.17f + 19.3f);
}

void CameraNoise::Advance(float dt) {
    if (dt > 0 && std::isfinite(FrequencyGain)) phase_ += dt * FrequencyGain;
    // Far from zero floats lose the fraction the fade needs; noise that old is no different.
    if (phase_ > 100000.0f || phase_ < -100000.0f) phase_ = 0;
}

float CameraNoise::channel(int index, float amplitude) const {
    if (amplitude == 0 || !std::isfinite(AmplitudeGain)) return 0;
    const float hz = frequency[index % 3];
    return amplitude * AmplitudeGain * Value(seed * 31u + static_cast<std::uint32_t>(index), phase_ * hz);
}

glm::vec3 CameraNoise::rotationOffset() const {
    return {channel(0, rotationAmplitude.x), channel(1, rotationAmplitude.y), channel(2, rotationAmplitude.z)};
}

glm::vec3 CameraNoise::positionOffset() const {
    return {channel(3, positionAmplitude.x), channel(4, positionAmplitude.y), channel(5, positionAmplitude.z)};
}
