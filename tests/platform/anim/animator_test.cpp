/*
 * Checks the animator's state machine: typed parameters, triggers, conditions, clip events, clip
 * lengths, pausing and IK goals. Four of the six tests start from MakeHand, whose three states
 * write to a log when they are entered or reach an event. A parameter reads back at once but moves
 * the state only when a frame is stepped, so the tests change parameters, run frames or seconds,
 * and then compare the state name or the log.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/animator_listener.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {

using Mode = AnimatorCondition::Mode;
using AnimatorTest = EngineTest;

// A tool's hand: idle, a one-shot attack by trigger that reports its end from the clip, and a
// looping work state while the bool "Work" is on.
struct Hand {
    Animator* anim = nullptr;
    std::vector<std::string> log;
};

// Fills in the timing only; conditions, events and callbacks are added by the caller. An empty
// next suits looping clips, which have no end to go on from.
AnimatorState Clip(std::string name, float length, bool loop, std::string next = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.next = std::move(next);
    return s;
}

Hand MakeHand() {
    Hand h;
    h.anim = GameObject::Create("hand")->AddComponent<Animator>();
    std::vector<std::string>* log = &h.log;
    AnimatorState idle = Clip("Idle", 2.0f, true);
    idle.conditions = {{"Work", Mode::IfNot}};  // back to idle as soon as work stops...
    idle.from = {"Work"};                       // ...but an attack plays out
    idle.onEnter = {[log](Animator&) { log->push_back("enter Idle"); }};
    AnimatorState attack = Clip("Attack", 0.5f, false, "Idle");
    attack.conditions = {{"Attack", Mode::If}};
    // AttackID is read on entry, so the log shows the value it had when the trigger was taken, not
    // when the trigger was set.
    attack.onEnter = {[log](Animator& a) { log->push_back("enter Attack " + std::to_string(a.GetInteger("AttackID"))); }};
    // Placed before the clip's end at 0.5 s, which leaves a gap in which a test can see the event
    // fired and the state still unchanged.
    attack.events = {{0.4f, [log](Animator&) { log->push_back("OnIdle"); }}};
    AnimatorState work = Clip("Work", 1.0f, true);
    // Both conditions must hold, so the bool alone does not start the work state.
    work.conditions = {{"Work", Mode::If}, {"Speed", Mode::Greater, 0.5f}};
    work.events = {{0.25f, [log](Animator&) { log->push_back("tick"); }}};
    // The order counts: the first state added is the one entered at once, and ClipLengths reports
    // the lengths in this order.
    h.anim->AddState(idle);
    h.anim->AddState(attack);
    h.anim->AddState(work);
    return h;
}

TEST_F(AnimatorTest, ParametersByNameKeepTheirTypeAndReadBack) {
    auto* a = GameObject::Create("a")->AddComponent<Animator>();
    a->SetBool("Move", true);
    a->SetInteger("combo", 3);
    a->SetFloat("AttackID", 1.0f);
    EXPECT_TRUE(a->GetBool("Move"));
    EXPECT_EQ(a->GetInteger("combo"), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("AttackID"), 1.0f);
    EXPECT_FALSE(a->GetBool("missing"));
    a->SetInteger("Move", 5);  // a bool stays a bool
    EXPECT_TRUE(a->GetBool("Move"));
    // A set bool reads as the integer 1, and the 5 written above is not kept.
    EXPECT_EQ(a->GetInteger("Move"), 1);
    EXPECT_TRUE(Log::Contains("\"Move\" is of another type"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnceByTheStateItEntersAndTheClipPlaysOut) {
    Hand h = MakeHand();
    EXPECT_EQ(h.anim->CurrentStateName(), "Idle");
    EXPECT_EQ(h.log, std::vector<std::string>{"enter Idle"});  // the first state is entered at once
    h.anim->SetInteger("AttackID", 1);
    h.anim->SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(h.anim->CurrentStateName(), "Attack");
    EXPECT_FALSE(h.anim->GetBool("Attack"));  // consumed
    // 0.45 s takes the attack past its event at 0.4 s but not to its end at 0.5 s. The further 0.1
    // s below carries it over the end.
    Engine::Get().RunSeconds(0.45);
    EXPECT_EQ(h.log.back(), "OnIdle");
    EXPECT_EQ(h.anim->CurrentStateName(), "Attack");
    Engine::Get().RunSeconds(0.1);
    EXPECT_EQ(h.anim->CurrentStateName(), "Idle");  // its clip played out: on to the next state
    EXPECT_EQ(h.log, (std::vector<std::string>{"enter Idle", "enter Attack 1", "OnIdle", "enter Idle"}));

    // Twice before a step: one entry. A trigger set where no state takes it waits for one.
    h.anim->SetTrigger("Attack");
    h.anim->SetTrigger("Attack");
    Frames(3);
    // Two in all: one from the first half of the test and one for both SetTrigger calls together.
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "enter Attack 1"), 2);
    h.anim->ResetTrigger("Attack");
    EXPECT_FALSE(h.anim->GetBool("Attack"));
}

TEST_F(AnimatorTest, BoolAndNumberConditionsEnterAStateOnceAndItsLoopRepeatsItsEvents) {
    Hand h = MakeHand();
    h.anim->SetBool("Work", true);
    Frames(2);
    EXPECT_EQ(h.anim->CurrentStateName(), "Idle");  // Speed is not above 0.5 yet
    h.anim->SetFloat("Speed", 1);
    Frames(1);
    EXPECT_EQ(h.anim->CurrentStateName(), "Work");
    // The event sits at 0.25 s of a 1 s loop, so it fires at 0.25 and 1.25 s. The next would come
    // at 2.25 s, beyond the 2.1 s run here, hence two ticks.
    Engine::Get().RunSeconds(2.1);  // two and a bit loops: not re-entered, the event every loop
    EXPECT_EQ(h.anim->CurrentStateName(), "Work");
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "tick"), 2);
    EXPECT_LT(h.anim->CurrentStateTime(), 1.0f);
    h.anim->SetBool("Work", false);
    Frames(1);
    EXPECT_EQ(h.anim->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipLengthsAndTheLongestOfThem) {
    Hand h = MakeHand();
    EXPECT_EQ(h.anim->ClipLengths(), (std::vector<float>{2.0f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(h.anim->LongestClipLength(), 2.0f);
    // An animator without states answers 0.
    EXPECT_FLOAT_EQ(GameObject::Create("empty")->AddComponent<Animator>()->LongestClipLength(), 0);
}

TEST_F(AnimatorTest, ADisabledAnimatorOrAStoppedClockHoldsItsState) {
    Hand h = MakeHand();
    h.anim->SetTrigger("Attack");
    // The trigger set just before is not lost while the animator is off: it waits through five
    // frames and is taken in the first one after enabling.
    h.anim->setEnabled(false);
    Frames(5);
    EXPECT_EQ(h.anim->CurrentStateName(), "Idle");
    h.anim->setEnabled(true);
    Frames(1);
    EXPECT_EQ(h.anim->CurrentStateName(), "Attack");
    const float at = h.anim->CurrentStateTime();
    Time::setTimeScale(0);
    // Two seconds are four times the attack's length, so a clock that still ran would have ended
    // the state.
    Engine::Get().RunSeconds(2);
    EXPECT_EQ(h.anim->CurrentStateName(), "Attack");
    EXPECT_FLOAT_EQ(h.anim->CurrentStateTime(), at);
}

// Sits on the same object as the animator and is called once in each step while enabled, setting
// its goals anew every time.
struct Reacher : Component, AnimatorListener {
    glm::vec3 target{1, 2, 3};
    int calls = 0;
    void OnAnimatorIK(Animator& a) override {
        ++calls;
        a.SetIKPosition(AnimatorIKGoal::RightHand, target);
        a.SetIKPositionWeight(AnimatorIKGoal::RightHand, 2.0f);  // kept within 0..1
        a.SetIKHintPosition(AnimatorIKHint::RightElbow, {0, 1, 0});
        a.SetIKHintPositionWeight(AnimatorIKHint::RightElbow, 1);
        a.SetLookAtPosition({0, 0, 50});
        // The overall weight comes first, then 0.3 for the body and 0.8 for the head, which the
        // test reads back.
        a.SetLookAtWeight(1, 0.3f, 0.8f, 1, 1);
    }
};

TEST_F(AnimatorTest, ListenersSetTheGoalsEachStepAndGoalsNotSetFallBackToWeightZero) {
    GameObject* driver = GameObject::Create("driver");
    auto* a = driver->AddComponent<Animator>();
    auto* reacher = driver->AddComponent<Reacher>();
    Frames(1);
    EXPECT_EQ(reacher->calls, 1);
    EXPECT_EQ(a->ikGoal(AnimatorIKGoal::RightHand).position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(a->ikGoal(AnimatorIKGoal::RightHand).positionWeight, 1);
    EXPECT_FLOAT_EQ(a->ikGoal(AnimatorIKGoal::LeftHand).positionWeight, 0);
    EXPECT_FLOAT_EQ(a->ikHint(AnimatorIKHint::RightElbow).weight, 1);
    EXPECT_FLOAT_EQ(a->lookAt().body, 0.3f);
    EXPECT_FLOAT_EQ(a->lookAt().head, 0.8f);
    // Goals last for one step only. With the listener off nobody sets them again, so a single
    // frame is enough to bring the weights back to zero.
    reacher->setEnabled(false);
    Frames(1);
    EXPECT_EQ(reacher->calls, 1);
    EXPECT_FLOAT_EQ(a->ikGoal(AnimatorIKGoal::RightHand).positionWeight, 0);
    EXPECT_FLOAT_EQ(a->lookAt().weight, 0);
}

}  // namespace
