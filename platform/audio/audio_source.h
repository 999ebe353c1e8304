#pragma once
// A sound emitter. Playback advances each frame by scaled time x pitch; a source with
// ignoreListenerPause (menu sounds) runs on unscaled time and plays through AudioListener::pause.
// A non-looping source stops at the clip's end; a disabled source stops.

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"
#include "platform/core/component_registry.h"

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;  // plays when first started and whenever enabled again
    bool mute = false;         // plays on, silently
    bool ignoreListenerPause = false;
    float spatialBlend = 0;
    std::string outputGroup;  // mixer group name, "" = master

    // From the start of `clip`. Nothing happens without a clip, or on a disabled source (logged).
    void Play();
    void Stop();  // one-shots too
    void Pause();
    void UnPause();
    // Plays over the main clip, which it leaves alone.
    void PlayOneShot(const std::string& clipName, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_; }  // the main clip
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    int playCount() const { return playCount_; }  // plays started (Play and PlayOneShot), for tests
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    void CollectVoices(std::vector<AudioVoice>& out) const;
    // Sources between OnEnable and OnDisable, in the order they were enabled.
    static const std::vector<AudioSource*>& liveSources();

    ~AudioSource() override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        int id;
        std::string clip;
        float volumeScale;
        double time;
    };
    bool canPlay(const std::string& what) const;

    int registrySlot_ = -1;  // in the list of live sources

    std::string playingClip_;
    double time_ = 0;
    int voiceId_ = 0;
    int playCount_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool startedOnce_ = false;
    std::vector<OneShot> oneShots_;
};
