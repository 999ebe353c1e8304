/*
 * Holds the one sound backend and hands it the playing voices from a render hook. Sources describe
 * their own voices, and EffectiveVolume combines their settings with the listener's and the
 * mixer's.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace {
std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
bool hooked = false;

float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // One hook serves later backends too, since it asks for the current one when it runs; a second
    // would mix every frame twice.
    if (!hooked) {
        hooked = true;
        Engine::Get().AddRenderHook([] { Audio::backend().Mix(Audio::Voices()); }, /*persistent=*/true);
    }
}

AudioBackend& Audio::backend() { return *current(); }

std::vector<AudioVoice> Audio::Voices() {
    std::vector<AudioVoice> out;
    for (const AudioSource* s : AudioSource::liveSources()) s->CollectVoices(out);
    return out;
}

float Audio::EffectiveVolume(const AudioSource& source, float volumeScale) {
    if (source.mute) return 0;
    const std::string& group = source.outputGroup;
    // Every group sits under Master, so turning Master down turns everything down.
    const float groupGain = (group.empty() || group == "Master") ? 1.0f : AudioMixer::Gain(group);
    // Volume 0.5 with Master at -20 dB and the rest at defaults gives 0.05; a scale above 1 is not
    // capped.
    return unit(source.volume) * std::max(0.0f, volumeScale) * unit(AudioListener::volume) *
           AudioMixer::Gain("Master") * groupGain;
}

void Audio::ResetSettings() {
    AudioListener::Reset();
    AudioMixer::Reset();
}
