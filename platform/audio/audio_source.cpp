/*
 * Keeps the play positions of a source's main clip and its one-shots, and reports them as voices.
 * Play and PlayOneShot only record a start; Update moves the positions and ends what has run out,
 * and CollectVoices copies the result for the backend. Enabling puts the source on the shared live
 * list; disabling stops it and takes it off.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {
// Frame steps are floats summed in double: a 1 s clip ends on frame 60 despite rounding.
constexpr double kSlack = 1e-5;
// Shared by all sources, for main clips and one-shots alike, so two sounds do not get the same id.
int nextVoiceId = 1;

// Never freed: sources still alive at exit leave it after other statics are gone.
ComponentRegistry<AudioSource>& registry() {
    static auto* sources = new ComponentRegistry<AudioSource>;
    return *sources;
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::liveSources() { return registry().Items(); }

AudioSource::~AudioSource() { registry().Remove(registrySlot_); }

bool AudioSource::canPlay(const std::string& what) const {
    if (what.empty()) return false;
    if (!enabled() || !gameObject()->activeInHierarchy()) {
        Log::Warning("AudioSource: cannot play \"" + what + "\" on the disabled source " + name());
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!canPlay(clip)) return;
    // A copy, so changing clip during playback affects only the next Play; the new id below marks
    // a restart as a new sound.
    playingClip_ = clip;
    time_ = 0;
    playing_ = true;
    paused_ = false;
    voiceId_ = nextVoiceId++;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    if (!canPlay(clipName)) return;
    oneShots_.push_back({nextVoiceId++, clipName, volumeScale, 0.0});
    ++playCount_;
}

void AudioSource::setTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    const double length = AudioClips::LengthOf(playing_ ? playingClip_ : clip);
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::OnEnable() {
    registry().Add(this, registrySlot_);
    // On the first enabling startedOnce_ is still false, so Start does the playing; later
    // enablings play here.
    if (playOnAwake && startedOnce_) Play();
}

void AudioSource::Start() {
    startedOnce_ = true;
    // A Play made before Start is not restarted.
    if (playOnAwake && !playing_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    registry().Remove(registrySlot_);
}

void AudioSource::Update() {
    if (AudioListener::pause && !ignoreListenerPause) return;
    // A negative pitch counts as 0: the sound stands still and does not run backwards.
    const double step =
        static_cast<double>(ignoreListenerPause ? Time::unscaledDeltaTime() : Time::deltaTime()) *
        std::max(0.0f, pitch);
    if (playing_ && !paused_) {
        const double length = AudioClips::LengthOf(playingClip_);
        time_ += step;
        if (time_ + kSlack >= length) {
            if (!loop) {  // the main clip ends; one-shots play on
                playing_ = false;
                paused_ = false;
                time_ = 0;
            } else {
                // A 1 s loop at 1.02 goes on at 0.02. fmod by a zero length would give NaN, so
                // such clips stay at 0.
                time_ = length > kSlack ? std::fmod(time_, length) : 0.0;
                // A position within the slack before the end comes through fmod unchanged; left
                // there, the clip would wrap again next frame.
                if (time_ + kSlack >= length) time_ = 0;
            }
        }
    }
    // Pause halts only the main clip; one-shots move on, at the source's pitch.
    for (auto& s : oneShots_) s.time += step;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return s.time + kSlack >= AudioClips::LengthOf(s.clip); }),
                    oneShots_.end());
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
    AudioVoice base;
    base.source = this;
    base.pitch = pitch;
    base.spatialBlend = spatialBlend;
    base.position = gameObject()->transform().position();
    if (isPlaying()) {
        AudioVoice v = base;
        v.id = voiceId_;
        v.clip = playingClip_;
        v.volume = Audio::EffectiveVolume(*this);
        v.loop = loop;
        v.time = static_cast<float>(time_);
        out.push_back(std::move(v));
    }
    for (const auto& s : oneShots_) {
        AudioVoice v = base;
        v.id = s.id;
        v.clip = s.clip;
        v.volume = Audio::EffectiveVolume(*this, s.volumeScale);
        v.oneShot = true;
        v.time = static_cast<float>(s.time);
        out.push_back(std::move(v));
    }
}
