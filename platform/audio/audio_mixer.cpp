/*
 * Stores decibel parameters in one process-wide map and turns a group's entry into a linear
 * factor.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/log.h"

namespace {
std::map<std::string, float>& params() {
    static std::map<std::string, float> all;
    return all;
}
}  // namespace

void AudioMixer::SetFloat(const std::string& param, float dB) {
    if (!std::isfinite(dB)) {
        Log::Warning("AudioMixer: \"" + param + "\" was given a value that is not a number; kept the old one");
        return;
    }
    params()[param] = dB;
}

bool AudioMixer::GetFloat(const std::string& param, float& dB) {
    auto it = params().find(param);
    if (it == params().end()) return false;
    dB = it->second;
    return true;
}

void AudioMixer::ClearFloat(const std::string& param) { params().erase(param); }

void AudioMixer::Reset() { params().clear(); }

float AudioMixer::Gain(const std::string& group) {
    float dB = 0;
    if (!GetFloat((group.empty() ? std::string("Master") : group) + "Volume", dB)) return 1;
    // Clamped on reading, not on storing, so GetFloat returns the value as set. A stored 40 gives
    // the gain of 20 dB, which is 10; the floor gives 0, where the formula would give 0.0001.
    dB = std::clamp(dB, kMinDb, kMaxDb);
    if (dB <= kMinDb) return 0;
    return std::pow(10.0f, dB / 20.0f);
}
