#pragma once
// The game has no recorded sounds yet: every clip name gets a generated tone, quiet and short.
// The kind is read from the name (engine hum, horn, click, cash, step), anything else is a soft
// beep whose pitch comes from the name. Looping voices hold their tone; others fade out quickly.
// Free of SDL so that it is tested headless; the SDL audio device calls VoiceMixer::Render.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

enum class ToneKind { Hum, Horn, Click, Cash, Step, Beep };

struct Tone {
    ToneKind kind = ToneKind::Beep;
    float frequency = 440;  // Hz at pitch 1
    float length = 0.25f;   // seconds a non-looping tone lasts
};

Tone ToneForClip(const std::string& clipName);
// One sample (about -1..1 before the voice volume) of a tone `t` seconds into it, counted in the
// tone's own time (already scaled by pitch). Non-looping tones are silent past their length.
float ToneSample(const Tone& tone, double t, bool loop);

// Mixes the voices the audio system hands over each frame. Update runs on the main thread,
// Render on the audio thread.
class VoiceMixer {
public:
    static constexpr float kMasterGain = 0.2f;  // quiet: these are placeholders

    void Update(const std::vector<AudioVoice>& voices);
    // Interleaved stereo floats, `frames` frames at `rate` Hz; the buffer is overwritten.
    void Render(float* stereo, int frames, int rate);
    int activeVoices();

private:
    struct Voice {
        Tone tone;
        double t = 0;  // tone time, advanced by pitch
        float volume = 0, pitch = 1;
        float gain = 0;  // follows volume smoothly so changes do not click
        bool loop = false;
        bool stopping = false;
    };
    std::mutex mutex_;
    std::map<int, Voice> voices_;
};
