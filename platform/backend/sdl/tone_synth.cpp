/*
 * Turns clip names into simple generated tones and mixes the playing voices into a stereo buffer.
 * Update matches the voices it is given to stored ones by id, and Render advances each stored
 * voice, adds its samples and drops it once it has faded. Both hold the same mutex for their whole
 * run, since they share the voice map. A voice leaves the map only in Render, and only after an
 * Update no longer listed it.
 */
#include "platform/backend/sdl/tone_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace {
constexpr double kTwoPi = 6.283185307179586;

bool has(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

double sine(double hz, double t) { return std::sin(kTwoPi * hz * t); }
double square(double hz, double t) { return std::fmod(hz * t, 1.0) < 0.5 ? 1.0 : -1.0; }
double saw(double hz, double t) { return 2.0 * std::fmod(hz * t, 1.0) - 1.0; }

// Rises in 5 ms and falls away over `length` (no click at either end).
double envelope(double t, double length) {
    if (t < 0 || t >= length) return 0;
    // Short tones spend at most a fifth of their length rising. The fall is squared, so a 0.3 s
    // tone is down to a quarter of its level at 0.1525 s, halfway through its decay.
    const double attack = std::min(0.005, length * 0.2);
    const double rise = t < attack ? t / attack : 1.0;
    const double fall = 1.0 - (t - attack) / std::max(1e-6, length - attack);
    return rise * std::max(0.0, fall) * std::max(0.0, fall);
}
}  // namespace

Tone ToneForClip(const std::string& clipName) {
    std::string name;
    // The cast matters: tolower is undefined for the negative values a plain char can hold.
    for (char c : clipName) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Words match anywhere in the name and the first matching line wins, so the order decides:
    // "ui_cash" is a Cash tone, not a Click.
    if (has(name, {"engine", "idle", "rpm", "motor"})) return {ToneKind::Hum, 55, 1.0f};
    if (has(name, {"horn", "klaxon"})) return {ToneKind::Horn, 400, 0.4f};
    if (has(name, {"cash", "money", "coin", "buy", "sell", "pay"})) return {ToneKind::Cash, 1320, 0.3f};
    if (has(name, {"click", "button", "ui", "select", "hover", "tick"})) return {ToneKind::Click, 1800, 0.03f};
    if (has(name, {"step", "foot", "land", "jump"})) return {ToneKind::Step, 90, 0.08f};
    // A steady pitch per name, in a comfortable range.
    unsigned hash = 2166136261u;
    // Unsigned arithmetic wraps, so overflow is well defined and a name gets the same pitch each
    // time. The remainder 0..439 puts it between 330 and 769 Hz.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return {ToneKind::Beep, 330.0f + static_cast<float>(hash % 440u), 0.15f};
}

float ToneSample(const Tone& tone, double t, bool loop) {
    if (t < 0) return 0;
    const double f = tone.frequency;
    if (loop) {
        // A looping tone has no envelope and ignores its length. Kinds without a steady sound of
        // their own hold a sine at half level.
        switch (tone.kind) {
            case ToneKind::Hum: return static_cast<float>(0.6 * saw(f, t) * 0.5 + 0.4 * sine(f * 2, t));
            case ToneKind::Horn: return static_cast<float>(0.5 * (square(f, t) + square(f * 1.25, t)) * 0.5);
            default: return static_cast<float>(0.5 * sine(f, t));
        }
    }
    const double e = envelope(t, tone.length);
    if (e <= 0) return 0;
    switch (tone.kind) {
        case ToneKind::Hum: return static_cast<float>(e * (0.6 * saw(f, t) * 0.5 + 0.4 * sine(f * 2, t)));
        case ToneKind::Horn: return static_cast<float>(e * 0.5 * (square(f, t) + square(f * 1.25, t)) * 0.5);
        case ToneKind::Click: return static_cast<float>(e * square(f, t));
        case ToneKind::Cash:
            // Two quick pings, the second higher.
            return static_cast<float>(t < tone.length * 0.4 ? e * sine(f, t) : e * sine(f * 1.5, t));
        // The phase is f * t * (1 - 4t), so the pitch heard falls as f * (1 - 8t): from 90 Hz to
        // about 32 Hz at the end of a 0.08 s step.
        case ToneKind::Step: return static_cast<float>(e * sine(f * (1.0 - t * 4), t));
        case ToneKind::Beep: return static_cast<float>(e * sine(f, t));
    }
    return 0;
}

void VoiceMixer::Update(const std::vector<AudioVoice>& voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::set<int> seen;
    for (const AudioVoice& v : voices) {
        seen.insert(v.id);
        auto [it, added] = voices_.try_emplace(v.id);
        Voice& voice = it->second;
        // Clip and start position count only when an id is first seen; after that the voice keeps
        // its own clock. The start is scaled into tone time: 2 s at pitch 1.5 begins at 3.
        if (added) {
            voice.tone = ToneForClip(v.clip);
            voice.t = std::max(0.0f, v.time) * std::max(0.0f, v.pitch);
        }
        voice.volume = std::clamp(v.volume, 0.0f, 1.0f);
        voice.pitch = std::clamp(v.pitch, 0.0f, 4.0f);
        voice.loop = v.loop;
        // A voice listed again before its fade ends carries on from its current gain and position.
        voice.stopping = false;
    }
    for (auto& [id, voice] : voices_)
        if (!seen.count(id)) voice.stopping = true;  // fades out in Render, then goes
}

void VoiceMixer::Render(float* stereo, int frames, int rate) {
    std::fill(stereo, stereo + static_cast<size_t>(frames) * 2, 0.0f);
    if (rate <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    const double dt = 1.0 / rate;
    // At 48000 Hz each sample closes 1/240 of the gap to the target. Gain starts at 0, so new
    // voices fade in the same way.
    const float follow = std::min(1.0f, 200.0f / static_cast<float>(rate));  // about 5 ms
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const float target = v.stopping ? 0.0f : v.volume;
        for (int i = 0; i < frames; ++i) {
            v.gain += (target - v.gain) * follow;
            const float s = ToneSample(v.tone, v.t, v.loop) * v.gain * kMasterGain;
            stereo[2 * i] += s;
            stereo[2 * i + 1] += s;
            v.t += dt * v.pitch;
        }
        // A finished voice that is still listed stays here, silent. If it were erased, the next
        // Update would take its id for a new voice and could start the tone again.
        const bool finished = !v.loop && v.t >= v.tone.length;
        if ((v.stopping && v.gain < 1e-4f) || (finished && v.stopping)) it = voices_.erase(it);
        else ++it;
    }
    // The voices are summed, so more than five at full level would pass 1 even with the master
    // gain of 0.2.
    for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

int VoiceMixer::activeVoices() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts fading voices, and finished ones that are still listed, as well as those that can be
    // heard.
    return static_cast<int>(voices_.size());
}
