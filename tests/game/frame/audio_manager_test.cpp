/*
 * Sends sound requests through EventManager::AudioEvents and reads the result off the manager's
 * three sources. A request draws a pitch from the global Random and starts its source again, so
 * playCount, pitch and time show what happened. To foretell a pitch, a test seeds Random, draws in
 * advance and seeds again with NextPitches. The hooks, the clips and the audio settings are global
 * too, which is why the fixture clears or checks them around the tests.
 */
#include "game/frame/audio_manager.h"

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"

namespace {

// An audio manager as a scene builder sets it up, with its three sources as children.
class AudioManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioClips::Clear();
        Audio::ResetSettings();
        AudioClips::Register({"cash", 1.0f});
        AudioClips::Register({"click", 0.2f});
        AudioClips::Register({"line_a", 2.0f});
        AudioClips::Register({"line_b", 1.0f});
        GameObject* root = GameObject::Create("Audio Manager");
        // Kept inactive while it is put together, so the manager is enabled only after its three
        // sources are set.
        root->SetActive(false);
        manager = root->AddComponent<AudioManager>();
        auto source = [&](const char* name, const char* clip) {
            auto* s = GameObject::Create(name, &root->transform())->AddComponent<AudioSource>();
            s->clip = clip;
            return s;
        };
        cash = source("cash", "cash");
        // Starts without a clip: a dialogue line brings its own with the request.
        dialogue = source("dialogue", "");
        click = source("uiclick", "click");
        manager->cash = cash;
        manager->dialogue = dialogue;
        manager->uiclick = click;
        root->SetActive(true);
    }
    void TearDown() override {
        // The base class goes first, since the checks below need the scene and the manager already
        // gone.
        EngineTest::TearDown();
        // Gone with its object: every hook withdrawn.
        EXPECT_FALSE(EventManager::AudioEvents.PlayCash.isSet());
        EXPECT_FALSE(EventManager::AudioEvents.AudioManager.isSet());
        AudioClips::Clear();
    }
    // The pitches the next draws of the random source will give.
    static std::vector<float> NextPitches(std::uint64_t seed, int n, float lo, float hi) {
        // Seeded twice: the second call rewinds the source, so the code under test draws the very
        // numbers returned here. This holds only if it draws in the same order and from the same
        // range, with no other draw in between.
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < n; ++i) out.push_back(Random::Range(lo, hi));
        Random::InitState(seed);
        return out;
    }

    AudioManager* manager = nullptr;
    AudioSource* cash = nullptr;
    AudioSource* dialogue = nullptr;
    AudioSource* click = nullptr;
};

TEST_F(AudioManagerTest, ServesTheHubOnlyWhileEnabled) {
    AudioEvents& events = EventManager::AudioEvents;
    EXPECT_EQ(events.AudioManager.Invoke(), manager);
    events.PlayUIClick.Invoke();
    EXPECT_EQ(click->playCount(), 1);

    manager->setEnabled(false);
    // With the hook withdrawn, asking for the manager gives null, and the two requests after it
    // play nothing.
    EXPECT_EQ(events.AudioManager.Invoke(), nullptr);
    events.PlayCash.Invoke();
    events.PlayUIClick.Invoke();
    EXPECT_EQ(cash->playCount(), 0);
    EXPECT_EQ(click->playCount(), 1);

    manager->setEnabled(true);
    events.PlayCash.Invoke();
    EXPECT_EQ(cash->playCount(), 1);
}

TEST_F(AudioManagerTest, TwoCashChangesInOneFrameRestartTheSoundWithAFreshPitch) {
    // Three pitches for three requests: one now and two later within the same frame.
    const auto pitches = NextPitches(21, 3, 0.8f, 1.2f);
    EventManager::AudioEvents.PlayCash.Invoke();
    EXPECT_EQ(cash->pitch, pitches[0]);
    // 20 frames are a third of a second. Even at pitch 1.2 the 1 s clip lasts about 0.83 s, so it
    // is still playing when the next request comes.
    Frames(20);
    ASSERT_TRUE(cash->isPlaying());
    EXPECT_GT(cash->time(), 0.2f);

    EventManager::AudioEvents.PlayCash.Invoke();
    EventManager::AudioEvents.PlayCash.Invoke();
    EXPECT_EQ(cash->playCount(), 3);
    EXPECT_EQ(cash->pitch, pitches[2]);
    // Were these two equal, the check above could not tell whether the last request had drawn a
    // pitch of its own.
    EXPECT_NE(pitches[1], pitches[2]);
    EXPECT_EQ(cash->time(), 0);  // from the start again, one sound rather than three
    EXPECT_EQ(cash->oneShotsPlaying(), 0);
}

TEST_F(AudioManagerTest, PitchesStayInTheirRanges) {
    Random::InitState(4);
    for (int i = 0; i < 200; ++i) {
        manager->PlayCash();
        manager->PlayUIClick();
        manager->PlayDialogue(AudioClips::Get("line_a"));
        ASSERT_GE(cash->pitch, 0.8f);
        ASSERT_LE(cash->pitch, 1.2f);
        ASSERT_GE(dialogue->pitch, 0.8f);
        ASSERT_LE(dialogue->pitch, 1.2f);
        ASSERT_GE(click->pitch, 0.9f);
        ASSERT_LE(click->pitch, 1.1f);
    }
}

TEST_F(AudioManagerTest, ADialogueLineCutsOffTheOneBeforeAndPlaysOnce) {
    AudioClip lineA = *AudioClips::Get("line_a");
    AudioClip lineB = *AudioClips::Get("line_b");
    EventManager::AudioEvents.PlayDialogue.Invoke(&lineA);
    // Half a second into a 2 s clip, which lasts at least 1.67 s at the highest pitch, so the next
    // line really interrupts it.
    Frames(30);
    ASSERT_TRUE(dialogue->isPlaying());

    // Seeded only after the first line has drawn its pitch, so the next draw belongs to line_b.
    const auto pitch = NextPitches(8, 1, 0.8f, 1.2f)[0];
    EventManager::AudioEvents.PlayDialogue.Invoke(&lineB);
    EXPECT_EQ(dialogue->clip, "line_b");
    EXPECT_EQ(dialogue->pitch, pitch);
    EXPECT_EQ(dialogue->time(), 0);
    // Counts what is sounding from this source: the new line must replace the old one, not join
    // it.
    int voices = 0;
    for (const AudioVoice& v : Audio::Voices())
        if (v.source == dialogue) ++voices;
    EXPECT_EQ(voices, 1);

    // Once: after its length (at the drawn pitch) the line is over.
    Frames(static_cast<int>(60 * 1.0f / pitch) + 2);
    // The wait above grows as the pitch falls: at 0.8 it is 75 frames for the 1 s clip plus 2 to
    // spare.
    EXPECT_FALSE(dialogue->isPlaying());

    EventManager::AudioEvents.PlayDialogue.Invoke(nullptr);
    EXPECT_FALSE(dialogue->isPlaying());
    EXPECT_TRUE(Log::Contains("a dialogue line without a clip"));
}

}  // namespace
