#pragma once
// The audio system: the backend in use and the list of what is playing.

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

class AudioSource;

class Audio {
public:
    // nullptr goes back to the null backend. A backend gets Mix once a frame from then on.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    // Every sound playing now, in the order the sources were enabled (each main clip before its one-shots).
    static std::vector<AudioVoice> Voices();
    // What a source (scaled for a one-shot) sounds at: its volume x listener volume x the master
    // gain x its group's gain; 0 when muted.
    static float EffectiveVolume(const AudioSource& source, float volumeScale = 1);

    // Listener volume and pause, and the mixer, back to their defaults.
    static void ResetSettings();
};
