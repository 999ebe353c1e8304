/*
 * Checks how clip names become tones and how the mixer plays them, by rendering into memory
 * instead of a sound device. A test hands the mixer its list of voices with Update, renders a
 * stretch of frames and compares the loudness and pitch measured there. The mixer keeps its state
 * between calls, so the order of updates and renders matters.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/sdl/tone_synth.h"

namespace {
constexpr int kRate = 48000;

AudioVoice voice(int id, const char* clip, float volume = 1, float pitch = 1, bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = clip;
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    return v;
}

struct Heard {
    float peak = 0;
    double energy = 0;
    int crossings = 0;
};

// Renders the next stretch of sound and measures it. The buffer holds two samples per frame, left
// then right, and only the left is measured once both are found equal.
Heard render(VoiceMixer& mixer, int frames) {
    std::vector<float> buffer(static_cast<size_t>(frames) * 2);
    mixer.Render(buffer.data(), frames, kRate);
    Heard h;
    for (int i = 0; i < frames; ++i) {
        const float s = buffer[2 * static_cast<size_t>(i)];
        EXPECT_EQ(s, buffer[2 * static_cast<size_t>(i) + 1]);  // the same on both sides
        h.peak = std::max(h.peak, std::abs(s));
        h.energy += s * s;
        if (i > 0 && (buffer[2 * static_cast<size_t>(i) - 2] < 0) != (s < 0)) ++h.crossings;
    }
    return h;
}
}  // namespace

TEST(ToneSynthTest, ClipNamesPickTheirKindOfTone) {
    const std::pair<const char*, ToneKind> cases[] = {
        {"EngineIdle_V8", ToneKind::Hum}, {"car_horn_2", ToneKind::Horn}, {"CashRegister", ToneKind::Cash},
        {"ui_click", ToneKind::Click},    {"Footstep_Wood3", ToneKind::Step}, {"door_open", ToneKind::Beep},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(ToneForClip(name).kind, kind) << name;
    // Asks twice for the same name: a tone picked at random per call would fail.
    EXPECT_EQ(ToneForClip("door_open").frequency, ToneForClip("door_open").frequency);  // steady per name
    EXPECT_NE(ToneForClip("door_open").frequency, ToneForClip("door_shut").frequency);
    // Short ones are short, and silent past their end unless looping.
    for (const char* name : {"ui_click", "CashRegister", "door_open", "car_horn"}) {
        const Tone t = ToneForClip(name);
        EXPECT_LE(t.length, 0.5f) << name;
        EXPECT_EQ(ToneSample(t, t.length + 0.01, false), 0.0f) << name;
    }
}

TEST(ToneSynthTest, TheMixerPlaysVoicesQuietlyAtTheirVolumeAndPitchAndLetsThemGo) {
    VoiceMixer mixer;
    EXPECT_EQ(render(mixer, 4800).peak, 0.0f);  // nothing playing

    mixer.Update({voice(1, "hum_engine", 1, 1, true)});
    // 480 frames are 10 ms at 48000 per second. Measuring from the start would mix the fade-in
    // into the reference values.
    render(mixer, 480);  // past the fade-in
    const Heard full = render(mixer, 4800);
    EXPECT_GT(full.energy, 1.0);
    EXPECT_LE(full.peak, VoiceMixer::kMasterGain + 1e-4f);  // quiet: placeholders

    mixer.Update({voice(1, "hum_engine", 0.25f, 1, true)});
    // Gives the volume change 20 ms to settle before the peak is taken.
    render(mixer, 960);
    const Heard quarter = render(mixer, 4800);
    EXPECT_NEAR(quarter.peak / full.peak, 0.25f, 0.03f);

    mixer.Update({voice(1, "hum_engine", 1, 2, true)});  // revving: twice the pitch
    render(mixer, 960);
    const Heard revved = render(mixer, 4800);
    // Both stretches are 4800 frames long, so twice the pitch gives about twice the crossings;
    // 1.75 to 2.25 passes.
    EXPECT_NEAR(static_cast<double>(revved.crossings) / full.crossings, 2.0, 0.25);

    // Gone from the list: it fades out instead of clicking, then is dropped.
    mixer.Update({});
    const Heard tail = render(mixer, 4800);
    EXPECT_GT(tail.energy, 0.0);
    // Read after the render, since the voice must first sound its fade-out there.
    EXPECT_EQ(mixer.activeVoices(), 0);
    EXPECT_EQ(render(mixer, 4800).peak, 0.0f);

    // A muted voice is silent; a one-shot ends by itself even while still listed.
    mixer.Update({voice(2, "ui_click", 0), voice(3, "ui_click", 1)});
    EXPECT_GT(render(mixer, 2400).energy, 0.0);
    // No Update comes between the two renders, so voice 3 is still listed and must have ended by
    // its own length.
    EXPECT_EQ(render(mixer, 4800).peak, 0.0f);
}
