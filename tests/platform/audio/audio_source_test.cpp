/*
 * Checks when an audio source plays, halts and stops. Time is counted in frames of 1/60 s, so the
 * fixture's music clip of 1 s lasts 60 frames and its click of 0.25 s lasts 15. The tests step to
 * the frame before a change, check, and step over it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/core/time.h"

TEST_F(AudioTest, NonLoopingSourceStopsAtTheClipEnd) {
    struct Case {
        float pitch;
        int framesToEnd;
    };
    // The length in frames is 60 / pitch, so double speed ends after 30 frames.
    for (const Case& c : std::vector<Case>{{1, 60}, {2, 30}, {0.5f, 120}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = source("music");
        s->pitch = c.pitch;
        s->Play();
        Frames(c.framesToEnd - 1);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), (c.framesToEnd - 1) * c.pitch / 60.0f, 1e-4);
        Frames(1);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->time(), 0);
    }
    AudioSource* looped = source("music");
    looped->loop = true;
    looped->Play();
    // 90 frames are 1.5 s, which wraps round the 1 s clip to 0.5 s.
    Frames(90);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.5f, 1e-4);

    // A clip nobody registered plays for the default length.
    AudioSource* unknown = source("beep");
    unknown->Play();
    Frames(59);
    EXPECT_TRUE(unknown->isPlaying());
    Frames(1);
    EXPECT_FALSE(unknown->isPlaying());
}

TEST_F(AudioTest, TimeScaleAndListenerPauseHaltOnlyOrdinarySources) {
    AudioSource* game = source("music", "game");
    AudioSource* menu = source("music", "menu");
    menu->ignoreListenerPause = true;
    game->loop = menu->loop = true;
    game->Play();
    menu->Play();

    Time::setTimeScale(0);
    Frames(15);
    EXPECT_EQ(game->time(), 0);
    EXPECT_NEAR(menu->time(), 0.25f, 1e-4);  // unscaled time
    Time::setTimeScale(1);

    AudioListener::pause = true;
    Frames(15);
    // Still 0: the first 15 frames were held by the time scale and these by the listener's pause.
    // The menu source ran through all 30, which makes 0.5 s.
    EXPECT_EQ(game->time(), 0);
    EXPECT_TRUE(game->isPlaying());  // halted, not stopped
    EXPECT_NEAR(menu->time(), 0.5f, 1e-4);
    AudioListener::pause = false;
    Frames(15);
    EXPECT_NEAR(game->time(), 0.25f, 1e-4);

    game->Pause();
    Frames(15);
    // Unlike the listener's pause, the source's own Pause makes isPlaying false, yet the position
    // is kept for UnPause.
    EXPECT_FALSE(game->isPlaying());
    EXPECT_NEAR(game->time(), 0.25f, 1e-4);
    game->UnPause();
    Frames(15);
    EXPECT_NEAR(game->time(), 0.5f, 1e-4);
}

TEST_F(AudioTest, OneShotsCountAndLeaveTheMainClipAlone) {
    AudioSource* s = source("music");
    s->Play();
    Frames(54);  // 0.9 s into the music
    s->PlayOneShot("click", 0.5f);
    EXPECT_EQ(s->playCount(), 2);
    EXPECT_NEAR(s->time(), 0.9f, 1e-4);
    EXPECT_EQ(s->oneShotsPlaying(), 1);
    Frames(6);  // the music ends; the click plays on
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotsPlaying(), 1);
    // The click began at frame 54 and needs 15 frames: 6 passed while the music ended, and these 9
    // finish it.
    Frames(9);
    EXPECT_EQ(s->oneShotsPlaying(), 0);

    s->PlayOneShot("click");
    s->PlayOneShot("click");
    EXPECT_EQ(s->oneShotsPlaying(), 2);
    s->Stop();  // stops one-shots too
    EXPECT_EQ(s->oneShotsPlaying(), 0);
    // One Play and three one-shots; Stop does not set the count back.
    EXPECT_EQ(s->playCount(), 4);
}

TEST_F(AudioTest, PlaysOnlyWhatCanPlay) {
    AudioSource* silent = source("");
    silent->Play();
    silent->PlayOneShot("");
    EXPECT_EQ(silent->playCount(), 0);

    AudioSource* s = source("music");
    s->Play();
    Frames(10);
    s->gameObject()->SetActive(false);  // disabled: stops
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    // The refused Play is not counted.
    EXPECT_EQ(s->playCount(), 1);
    EXPECT_TRUE(Log::Contains("cannot play \"music\" on the disabled source speaker"));

    AudioSource* jingle = source("music", "jingle");
    jingle->playOnAwake = true;  // set after AddComponent, as builders do
    EXPECT_FALSE(jingle->isPlaying());
    Frames(1);
    EXPECT_TRUE(jingle->isPlaying());
    jingle->setEnabled(false);
    jingle->setEnabled(true);  // enabled again: plays again
    EXPECT_TRUE(jingle->isPlaying());
    // One start in the first frame, one at once on enabling, without a frame between.
    EXPECT_EQ(jingle->playCount(), 2);
}
