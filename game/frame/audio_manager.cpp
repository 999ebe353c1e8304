/*
 * Registers its play methods with the event hub while enabled, and plays each sound on its own
 * source with a slightly varied pitch.
 */
#include "game/frame/audio_manager.h"

#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

void AudioManager::OnEnable() {
    AudioEvents& events = EventManager::AudioEvents;
    events.AudioManager.Add(this, [this] { return this; });
    events.PlayCash.Add(this, [this] { PlayCash(); });
    events.PlayDialogue.Add(this, [this](const ::AudioClip* clip) { PlayDialogue(clip); });
    events.PlayUIClick.Add(this, [this] { PlayUIClick(); });
}

void AudioManager::OnDisable() {
    AudioEvents& events = EventManager::AudioEvents;
    // Each handler was added under `this`, which is the key for taking it out; a handler added in
    // OnEnable needs its line here, or the hub would keep calling a disabled object.
    events.AudioManager.Remove(this);
    events.PlayCash.Remove(this);
    events.PlayDialogue.Remove(this);
    events.PlayUIClick.Remove(this);
}

void AudioManager::PlayCash() {
    if (!cash) return;
    cash->pitch = Random::Range(0.8f, 1.2f);
    cash->Play();
}

void AudioManager::PlayDialogue(const AudioClip* clip) {
    if (!dialogue) return;
    // Returns before the Stop, so a missing clip does not cut off the line now playing.
    if (!clip) {
        Log::Warning("AudioManager: a dialogue line without a clip");
        return;
    }
    // Looks at one-shots too, since a line may have been started that way on this source.
    if (dialogue->isPlaying() || dialogue->oneShotsPlaying() > 0) dialogue->Stop();
    dialogue->pitch = Random::Range(0.8f, 1.2f);
    // As the source's own clip, so that the next line can find it playing and cut it off.
    dialogue->clip = clip->name;
    dialogue->loop = false;
    dialogue->Play();
}

void AudioManager::PlayUIClick() {
    if (!uiclick) return;
    uiclick->pitch = Random::Range(0.9f, 1.1f);
    uiclick->Play();
}
