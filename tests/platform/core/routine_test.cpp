/*
 * Checks how a component's coroutines start, wait, resume and end. One component's routines append
 * numbers to a shared list, so the list records which bodies ran and in what order while the tests
 * step the engine frame by frame. The engine's routine count shows separately whether a stopped
 * routine was dropped or is merely still waiting. The timing expectations rest on a frame of 1/60
 * s.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {
class Steps : public Component {
public:
    std::vector<int> marks;
    bool flag = false;

    Routine Scaled(float seconds) {
        marks.push_back(1);
        co_await WaitForSeconds{seconds};
        marks.push_back(2);
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        marks.push_back(3);
    }
    Routine Until() {
        // The condition reads the flag through the captured this, so a change made after the wait
        // began still ends it.
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back(4);
    }
    Routine Inner() {
        co_await NextFrame{};
        marks.push_back(5);
    }
    Routine Outer() {
        // Awaiting another routine lets it run to its end first, so 5 is marked before 6.
        co_await Inner();
        marks.push_back(6);
    }
    Routine Forever() {
        for (;;) {
            marks.push_back(7);
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        marks.push_back(8);
        StopAllCoroutines();
        co_await NextFrame{};
        marks.push_back(9);  // never reached
    }
    // Takes a pointer because coroutine parameters are copied when the routine is created; an int
    // would hold the count from before the wait.
    Routine EndOfFrame(int* lateCount) {
        co_await WaitForEndOfFrame{};
        marks.push_back(*lateCount);
    }
    int lateCalls = 0;

protected:
    void LateUpdate() override { ++lateCalls; }
};

using RoutineTest = EngineTest;

Steps* makeSteps() { return GameObject::Create("steps")->AddComponent<Steps>(); }
}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    Steps* s = makeSteps();
    s->StartCoroutine(s->Scaled(1.0f));
    EXPECT_EQ(s->marks, std::vector<int>{1});
}

TEST_F(RoutineTest, ScaledWaitStopsAtTimeScaleZeroRealWaitDoesNot) {
    Steps* s = makeSteps();
    // Both ask for 0.5 s, which is 30 frames. The 60 frames at scale zero are twice what the real
    // wait needs and add nothing to the scaled one.
    s->StartCoroutine(s->Scaled(0.5f));
    s->StartCoroutine(s->Real(0.5f));
    Time::setTimeScale(0);
    Frames(60);
    EXPECT_EQ(s->marks, (std::vector<int>{1, 3}));
    Time::setTimeScale(1);
    Frames(29);
    EXPECT_EQ(s->marks, (std::vector<int>{1, 3}));
    Frames(1);  // exactly half a second of scaled time has passed now
    EXPECT_EQ(s->marks, (std::vector<int>{1, 3, 2}));
}

TEST_F(RoutineTest, WaitUntilNestedRoutinesAndEndOfFrame) {
    Steps* s = makeSteps();
    s->StartCoroutine(s->Until());
    s->StartCoroutine(s->Outer());
    Frames(3);
    EXPECT_EQ(s->marks, (std::vector<int>{5, 6}));
    s->flag = true;
    Frames(1);
    EXPECT_EQ(s->marks, (std::vector<int>{5, 6, 4}));
    s->StartCoroutine(s->EndOfFrame(&s->lateCalls));
    // Read before the frame runs. A routine resumed ahead of LateUpdate would mark this same
    // number and fail the check.
    const int lateBefore = s->lateCalls;
    Frames(1);
    EXPECT_EQ(s->marks.back(), lateBefore + 1);  // resumed after this frame's LateUpdate
}

TEST_F(RoutineTest, RoutineEndsWhenItsOwnerIsDisabledOrDestroyed) {
    Steps* s = makeSteps();
    s->StartCoroutine(s->Forever());
    Frames(2);
    // One mark at the start and one in each of the two frames: 1 + 2 = 3.
    EXPECT_EQ(s->marks.size(), 3u);
    // Deactivating ends the routine for good; activating again does not revive it, so the size
    // stays at 3.
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(s->marks.size(), 3u);
    EXPECT_EQ(Engine::Get().routines().Count(), 0u);

    s->StartCoroutine(s->Forever());
    s->setEnabled(false);
    EXPECT_EQ(Engine::Get().routines().Count(), 0u);
    EXPECT_EQ(s->StartCoroutine(s->Forever()), 0);  // a disabled component starts nothing
    s->setEnabled(true);
    s->StartCoroutine(s->Forever());
    // No frame runs before the count is read, so destroying the object must end its routine at
    // once.
    Destroy(s->gameObject());
    EXPECT_EQ(Engine::Get().routines().Count(), 0u);
}

TEST_F(RoutineTest, StopOneStopAllAndStoppingFromInside) {
    Steps* s = makeSteps();
    const RoutineId a = s->StartCoroutine(s->Forever());
    s->StartCoroutine(s->Scaled(10));
    s->StopCoroutine(a);
    EXPECT_EQ(Engine::Get().routines().Count(), 1u);
    s->StopAllCoroutines();
    EXPECT_EQ(Engine::Get().routines().Count(), 0u);
    // Forever and Scaled have already marked 7 and 1, which would hide the lone 8 expected below.
    s->marks.clear();
    s->StartCoroutine(s->StopsItself());
    Frames(2);
    EXPECT_EQ(s->marks, std::vector<int>{8});
    EXPECT_EQ(Engine::Get().routines().Count(), 0u);
}

TEST_F(RoutineTest, InvokeCallsAfterScaledDelay) {
    Steps* s = makeSteps();
    int called = 0;
    s->Invoke([&called] { ++called; }, 1.0f);
    Frames(59);
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_EQ(called, 1);
}
