#pragma once
// The interface sounds many parts share (cash, a dialogue line, the button click), served through
// the hub's AudioEvents while enabled.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioManager : public Component {
public:
    // Set by the scene builder.
    Ref<AudioSource> cash;
    Ref<AudioSource> dialogue;
    Ref<AudioSource> uiclick;

    // The cash sound from its start, at a pitch drawn from 0.8 to 1.2.
    void PlayCash();
    // Cuts off the line playing, then plays `clip` once at a pitch drawn from 0.8 to 1.2.
    void PlayDialogue(const AudioClip* clip);
    // The click from its start, at a pitch drawn from 0.9 to 1.1.
    void PlayUIClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
