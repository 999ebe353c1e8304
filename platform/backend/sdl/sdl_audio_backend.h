#pragma once
// Sound through an SDL audio device: the voices the audio system hands over each frame, as
// generated tones (tone_synth.h). Without a device the game runs silent (logged once).

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/backend/sdl/tone_synth.h"

class SdlAudioBackend final : public AudioBackend {
public:
    // A backend on the default device, or nullptr (logged) when none opens.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    void Mix(const std::vector<AudioVoice>& voices) override { mixer_.Update(voices); }
    VoiceMixer& mixer() { return mixer_; }
    int sampleRate() const { return rate_; }

private:
    SdlAudioBackend() = default;
    static void callback(void* self, unsigned char* stream, int bytes);

    VoiceMixer mixer_;
    unsigned device_ = 0;
    int rate_ = 0;
};
