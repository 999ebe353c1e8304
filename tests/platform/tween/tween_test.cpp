/*
 * Runs tweens by stepping the engine a counted number of frames, 60 to the second, so each
 * expected value follows from frames divided by duration. Most tests animate a plain float of the
 * fixture through a getter and a setter; others move real transforms. A Tween is a handle that can
 * be copied and can outlive the animation it names. The tests also cover how tweens end: by
 * finishing, by being killed, with their target or with an engine reset.
 */
#include <string>
#include <vector>

#include <glm/gtx/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"

namespace {
class TweenTest : public EngineTest {
protected:
    float x = 0;
    int completes = 0;
    // The getter supplies the start value and the setter receives each step. The callbacks hold
    // the fixture's address, and x and completes are shared by all tweens made here.
    Tween linear(float to, float seconds) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, to, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completes; });
    }
};

// Destroys an object from its Update on a given frame (as game code would).
class DestroyOnFrame : public Component {
public:
    GameObject* victim = nullptr;
    // Compared with the engine's own frame count, not with the age of this component.
    int frame = 0;

protected:
    void Update() override {
        if (Time::frameCount() == frame) Destroy(victim);
    }
};
}  // namespace

TEST_F(TweenTest, OneSecondTweenEndsExactlyOnFrameSixty) {
    x = 0.1f;
    Tween t = linear(0.3f, 1);
    Frames(30);
    EXPECT_NEAR(x, 0.2f, 1e-5);
    Frames(29);
    // After 59 of 60 frames x is about 0.1 + 0.2 * 59 / 60 = 0.297, so the tween must still be
    // running.
    EXPECT_LT(x, 0.3f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(x, 0.3f);  // exactly, not 0.1 + 0.2
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Frames(60);
    EXPECT_EQ(completes, 1);

    // The default curve is OutQuad: three quarters of the way at half time.
    x = 0;
    Tweens::To([this] { return x; }, [this](float v) { x = v; }, 10, 1);
    Frames(30);
    EXPECT_NEAR(x, 7.5f, 1e-3);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    float unscaled = 0;
    Tween scaled = linear(1, 1);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes its second while the other
    // one stands still.
    Tween menu = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetUpdate(true);
    Time::setTimeScale(0);
    Frames(60);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(unscaled, 1);
    EXPECT_FALSE(menu.IsActive());
    // At double speed, 30 frames of half a second carry the scaled tween through its full second.
    Time::setTimeScale(2);
    Frames(30);
    EXPECT_EQ(x, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    // The delay takes 30 frames. The value of 4 set halfway through it becomes the start, so half
    // the run later x is 4 + (10 - 4) / 2 = 7.
    Tween t = linear(10, 1).SetDelay(0.5f);
    Frames(15);
    EXPECT_EQ(x, 0);
    x = 4;  // moved by something else while waiting
    Frames(15);
    EXPECT_NEAR(x, 4, 1e-4);
    Frames(30);
    EXPECT_NEAR(x, 7, 1e-4);
    Frames(30);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        x = 0;
        completes = 0;
        Tween t = linear(10, 1);
        // A copy names the same tween, so killing through it also ends t.
        Tween copy = t;
        Frames(30);
        copy.Kill(complete);
        EXPECT_FLOAT_EQ(x, complete ? 10 : 5);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);  // already over: nothing more
        Frames(60);
        EXPECT_FLOAT_EQ(x, complete ? 10 : 5);
        EXPECT_EQ(completes, complete ? 1 : 0);
    }
    // A handle that names no tween accepts the whole chain of calls and does nothing.
    Tween empty;
    empty.SetEase(Ease::InQuad).SetLoops(3).Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    GameObject* box = GameObject::Create("box");
    GameObject* other = GameObject::Create("other");
    Tweens::Move(box->transform(), {10, 0, 0}, 1).OnComplete([this] { ++completes; });
    Tween grow = Tweens::Scale(box->transform(), {2, 2, 2}, 1).OnComplete([this] { ++completes; });
    Tween spin = Tweens::Move(other->transform(), {0, 5, 0}, 1).SetEase(Ease::Linear);
    // Killing by object finds tweens made on its transform and returns how many it ended: move and
    // scale here. The tween on the other object goes on.
    EXPECT_EQ(Tweens::Kill(box), 2);
    EXPECT_TRUE(spin.IsActive());

    // Destroyed in an Update: the tween hook runs later that frame and must not touch it.
    Tween move = Tweens::Move(box->transform(), {10, 0, 0}, 1).OnComplete([this] { ++completes; });
    auto* killer = GameObject::Create("killer")->AddComponent<DestroyOnFrame>();
    killer->victim = box;
    killer->frame = 30;
    Frames(30);
    EXPECT_FALSE(move.IsActive());
    move.Kill(true);  // target gone: no end value, no callback
    // Together 70 frames, enough for the one-second tweens to end. The one on the other object
    // arrives, and the dead one would have called back by now had it survived.
    Frames(40);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(other->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A component given as target.
    auto* holder = GameObject::Create("holder")->AddComponent<DestroyOnFrame>();
    // This tween works on a plain float, so SetTarget is what ties its life to the component.
    Tween t = linear(10, 1).SetTarget(holder);
    Frames(10);
    // Destroys the component alone; its object stays, and the tween must still stop.
    Destroy(holder);
    Frames(60);
    EXPECT_LT(x, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, LoopsRestartFromTheStartValue) {
    // Three plays of 30 frames make 90. The checks below fall on frames 29, 30, 45, 89 and 90, and
    // completion counts once, after the last play.
    Tween t = linear(10, 0.5f).SetLoops(3);
    Frames(29);
    EXPECT_GT(x, 9);
    Frames(1);
    EXPECT_EQ(x, 0);  // second play begins
    Frames(15);
    EXPECT_NEAR(x, 5, 1e-4);
    Frames(44);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completes, 1);

    // The previous tween left x at 10, and the start value is read from x, so without this the
    // next one would have no distance to cover.
    x = 0;
    Tween forever = linear(10, 0.5f).SetLoops(-1);
    Frames(600);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(completes, 1);
    // An endless tween has a last value all the same: killing it with completion writes 10 and
    // calls back, after 20 plays that did not.
    forever.Kill(true);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, TransformTweensEndOnTheirTargets) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setPosition({5, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* door = GameObject::Create("door", &parent->transform());

    // Move takes a world position. Under a parent at (5, 0, 0) with scale 2 that means a local
    // position of (-2, 1, 1.5).
    Tweens::Move(door->transform(), {1, 2, 3}, 1);
    Frames(60);
    const glm::vec3 p = door->transform().position();
    EXPECT_NEAR(glm::distance(p, glm::vec3(1, 2, 3)), 0, 1e-5);
    Tweens::MoveLocal(door->transform(), {1, 0, 0}, 0.5f);
    Tweens::Scale(door->transform(), {3, 3, 3}, 0.5f);
    Frames(30);
    EXPECT_EQ(door->transform().localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(door->transform().localScale(), glm::vec3(3, 3, 3));

    // Rotation slerps: a steady angular speed (nlerp would be off by half a degree here).
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tweens::Rotate(door->transform(), quarterTurn, 1).SetEase(Ease::Linear);
    Frames(15);
    // A quarter of the time gives a quarter of 90 degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(door->transform().rotation())), 22.5f, 0.01f);
    Frames(45);
    EXPECT_NEAR(glm::dot(door->transform().rotation(), quarterTurn), 1, 1e-6);
}

TEST_F(TweenTest, DelayedCallsAndCallbacksThatStartOrKillTweens) {
    std::vector<int> ticks;
    // With loops, the delayed call runs at the end of each play, unlike OnComplete, which waits
    // for the last one.
    Tweens::DelayedCall(0.5f, [&] { ticks.push_back(Time::frameCount()); }).SetLoops(3);
    Frames(100);
    EXPECT_EQ(ticks, (std::vector<int>{30, 60, 90}));

    // A chain: the second tween starts from where the first ended.
    linear(10, 0.5f).OnComplete([this] { linear(0, 0.5f); });
    Frames(30);
    EXPECT_EQ(x, 10);
    Frames(30);
    EXPECT_EQ(x, 0);

    int ran = 0;
    Tween later = Tweens::DelayedCall(5, [&] { ++ran; });
    // Kills all tweens from within a tween's own callback. The 400 frames go past the 300 that the
    // later call would have needed.
    Tweens::DelayedCall(0.1f, [&] { Tweens::KillAll(); });
    Frames(400);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(later.IsActive());
    Tween now = Tweens::DelayedCall(5, [&] { ++ran; });
    // Killing with completion runs a delayed call at once instead of dropping it.
    now.Kill(true);
    EXPECT_EQ(ran, 1);
}

TEST_F(TweenTest, PauseHoldsTheTween) {
    Tween t = linear(10, 1);
    Frames(30);
    t.Pause();
    // Paused frames do not count: the remaining half still takes 30 frames after Play.
    Frames(60);
    EXPECT_NEAR(x, 5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(30);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, EngineResetDropsTweensAndTheSystemRunsOn) {
    Tween t = linear(10, 1);
    Frames(10);
    Engine::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    const float held = x;
    Frames(60);
    EXPECT_EQ(x, held);
    EXPECT_EQ(completes, 0);
    // A tween made after the reset must still be stepped, and it starts from wherever x was left.
    linear(20, 1);
    Frames(60);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(completes, 1);
}
