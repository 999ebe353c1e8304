/*
 * Checks how volumes are worked out and which voices reach the audio backend. The first test
 * covers the mixer's step from decibels to linear gain. The second installs a RecordingBackend
 * that copies each frame's voices into a vector held by the test, so frames can be compared with
 * each other and still be read after the backend is gone.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/audio/audio_mixer.h"

namespace {
// Keeps what the audio system hands over each frame.
class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(std::vector<std::vector<AudioVoice>>* frames) : frames_(frames) {}
    void Mix(const std::vector<AudioVoice>& voices) override { frames_->push_back(voices); }

private:
    // Not owned: the audio system owns the backend, so the vector must outlive the last Mix call.
    std::vector<std::vector<AudioVoice>>* frames_;
};
}  // namespace

TEST_F(AudioTest, MixerGainFollowsDecibels) {
    struct Case {
        float dB, gain;
    };
    // The gain is 10 to the power of dB / 20: -20 gives 0.1 and 6.0206 gives 2. The ends are held,
    // so 100 dB counts as 20 and gives 10.
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {-20, 0.1f},
                                           {-6.0206f, 0.5f},
                                           {6.0206f, 2},
                                           {-80, 0},     // the floor is silence
                                           {-300, 0},
                                           {100, 10}}) {  // held to +20 dB
        AudioMixer::SetFloat("MusicVolume", c.dB);
        EXPECT_NEAR(AudioMixer::Gain("Music"), c.gain, 1e-4) << c.dB;
    }
    EXPECT_EQ(AudioMixer::Gain("Sfx"), 1);  // unset
    AudioMixer::SetFloat("MusicVolume", -20);
    // Refused with a log message, and the earlier -20 stays in force.
    AudioMixer::SetFloat("MusicVolume", std::nanf(""));
    float dB = 0;
    ASSERT_TRUE(AudioMixer::GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, -20);
    EXPECT_TRUE(Log::Contains("\"MusicVolume\" was given a value that is not a number"));
    // A parameter never set makes GetFloat return false, although Gain answers 1 for its group.
    EXPECT_FALSE(AudioMixer::GetFloat("SfxVolume", dB));
    AudioMixer::SetFloat("MasterVolume", -20);
    EXPECT_NEAR(AudioMixer::Gain(""), 0.1f, 1e-5);  // "" is the master group
    AudioMixer::Reset();
    EXPECT_EQ(AudioMixer::Gain("Music"), 1);
}

TEST_F(AudioTest, BackendHearsEveryPlayingSoundEachFrame) {
    std::vector<std::vector<AudioVoice>> frames;
    Audio::SetBackend(std::make_unique<RecordingBackend>(&frames));
    AudioMixer::SetFloat("MasterVolume", -6.0206f);  // x0.5
    AudioMixer::SetFloat("MusicVolume", -20);        // x0.1
    AudioListener::volume = 0.5f;

    AudioSource* music = source("music", "radio");
    music->outputGroup = "Music";
    music->volume = 0.8f;
    music->pitch = 1.5f;
    music->loop = true;
    music->Play();
    AudioSource* ui = source("click", "ui");
    ui->mute = true;
    ui->Play();
    ui->PlayOneShot("click", 0.5f);
    music->gameObject()->transform().setPosition({1, 2, 3});

    Frames(2);
    ASSERT_EQ(frames.size(), 2u);
    const std::vector<AudioVoice>& v = frames.back();
    // The music, the ui source's own clip and its one-shot each count as a voice.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].clip, "music");
    // Source, listener, master and music group multiply: 0.8 * 0.5 * 0.5 * 0.1 = 0.02.
    EXPECT_NEAR(v[0].volume, 0.8f * 0.5f * 0.5f * 0.1f, 1e-5);
    EXPECT_EQ(v[0].pitch, 1.5f);
    EXPECT_TRUE(v[0].loop);
    // Two frames of 1/60 s at pitch 1.5 make 0.05 s of the clip.
    EXPECT_NEAR(v[0].time, 2 * 1.5f / 60, 1e-5);
    EXPECT_EQ(v[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(v[0].id, frames.front()[0].id);  // the same voice from frame to frame
    EXPECT_EQ(v[1].volume, 0);                 // muted, still playing
    EXPECT_TRUE(v[2].oneShot);
    EXPECT_EQ(v[2].volume, 0);
    EXPECT_NE(v[1].id, v[2].id);

    ui->mute = false;
    EXPECT_NEAR(Audio::EffectiveVolume(*ui, 0.5f), 0.5f * 0.5f * 0.5f, 1e-5);  // master only
    Destroy(music->gameObject());
    Frames(1);
    // Both clicks last 0.25 s, or 15 frames, and are only in their third.
    ASSERT_EQ(frames.back().size(), 2u);
    EXPECT_EQ(frames.back()[0].clip, "click");

    Audio::SetBackend(nullptr);  // back to silence: nothing more recorded
    Frames(1);
    EXPECT_EQ(frames.size(), 3u);
}
