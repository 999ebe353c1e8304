/*
 * Runs BaseStateMachine with states that write each call they get into a journal, then compares
 * the journal with the expected calls. One journal serves several states, so it also shows the
 * order across a change, such as the old state's exit before the new one's enter. Tests usually
 * clear it after setting the first state, to leave only what the frames add. The last test covers
 * a machine that may rest while its state has no work and must wake when one has.
 */
#include "game/frame/base_state_machine.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "support/engine_fixture.h"

namespace {

// Writes a line such as "CarIdleState.enter" for each call. The journal is held by reference, so
// it must outlive the state.
class JournalState : public BaseState {
public:
    JournalState(std::string name, std::vector<std::string>& journal) : BaseState(std::move(name)), journal(journal) {}

    std::function<void()> onTick;  // extra work done inside OnTick

    void OnEnter() override { Write("enter"); }
    void OnTick() override {
        Write("tick");
        // Runs after "tick" is written, so in the journal the tick stands before the exit and
        // enter of a change made here. Left empty, it is skipped.
        if (onTick) onTick();
    }
    void OnLateTick() override { Write("late"); }
    void OnFixedTick() override { Write("fixed"); }
    void OnExit() override { Write("exit"); }

private:
    void Write(const char* what) { journal.push_back(stateName + "." + what); }
    std::vector<std::string>& journal;
};

class BaseStateMachineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        machine = GameObject::Create("Car")->AddComponent<BaseStateMachine>();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }

    // Must stay above the two states: members are built in this order, and both states take a
    // reference to it.
    std::vector<std::string> journal;
    JournalState idle{"CarIdleState", journal};
    JournalState sellable{"CarSellableState", journal};
    BaseStateMachine* machine = nullptr;
};

TEST_F(BaseStateMachineTest, FirstStateOnlyEntersAndTheSameStateAgainDoesNothing) {
    machine->SetState(&idle);
    // The second call must write nothing, neither an exit nor another enter.
    machine->SetState(&idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"CarIdleState.enter"}));
    EXPECT_EQ(machine->currentState, "CarIdleState");

    machine->SetState(&sellable);
    EXPECT_EQ(journal, (std::vector<std::string>{"CarIdleState.enter", "CarIdleState.exit",
                                                 "CarSellableState.enter"}));
    EXPECT_EQ(machine->CurrentState(), &sellable);
    EXPECT_EQ(machine->currentState, "CarSellableState");
}

TEST_F(BaseStateMachineTest, TicksOnlyTheCurrentStateEachFrameAndPhysicsStep) {
    // Frames without a state must pass without a call or a crash.
    Frames(5);  // no state yet: nothing to call
    EXPECT_TRUE(journal.empty());

    machine->SetState(&idle);
    // Drops the enter line, so the alternation checked below begins with a tick.
    journal.clear();
    Engine::Get().RunSeconds(1.0);  // 60 frames, 50 physics steps of 0.02 s

    EXPECT_EQ(Count("CarIdleState.tick"), 60);
    EXPECT_EQ(Count("CarIdleState.late"), 60);
    // Frames of 1/60 s and steps of 0.02 s don't line up, so one step more or less may fall into
    // the second.
    EXPECT_NEAR(Count("CarIdleState.fixed"), 50, 1);
    // Within a frame the late tick follows the tick.
    std::vector<std::string> perFrame;
    // Fixed ticks fall unevenly between frames, so they are taken out first. What remains must
    // alternate: even places tick, odd places late.
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(perFrame),
                 [](const std::string& s) { return s != "CarIdleState.fixed"; });
    for (std::size_t i = 0; i < perFrame.size(); ++i)
        ASSERT_EQ(perFrame[i], i % 2 == 0 ? "CarIdleState.tick" : "CarIdleState.late") << i;
    EXPECT_EQ(Count("CarSellableState.tick"), 0);
}

TEST_F(BaseStateMachineTest, ChangeInsideOnTickEntersAtOnceAndTicksNextFrame) {
    idle.onTick = [this] { machine->SetState(&sellable); };
    machine->SetState(&idle);
    journal.clear();

    Engine::Get().Frame();  // 1/60 s: shorter than a physics step, so no fixed tick
    // The change takes effect within the tick: the late tick of the same frame already goes to the
    // new state, whose own first tick waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"CarIdleState.tick", "CarIdleState.exit", "CarSellableState.enter",
                                                 "CarSellableState.late"}));
    EXPECT_EQ(machine->currentState, "CarSellableState");

    journal.clear();
    Frames(3);
    EXPECT_EQ(Count("CarSellableState.tick"), 3);
    EXPECT_EQ(Count("CarIdleState.tick"), 0);
}

TEST_F(BaseStateMachineTest, CurrentStateSetterSwitchesWithoutEnterOrExit) {
    machine->SetState(&idle);
    journal.clear();
    // Given a state, CurrentState replaces the current one and the shown name but calls neither
    // OnExit nor OnEnter. The new state is ticked from the next frame on all the same.
    machine->CurrentState(&sellable);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->currentState, "CarSellableState");
    Engine::Get().Frame();
    EXPECT_EQ(Count("CarSellableState.tick"), 1);
    EXPECT_EQ(Count("CarIdleState.tick"), 0);
}

TEST_F(BaseStateMachineTest, NullStateIsRefusedAndTheCurrentOneStays) {
    machine->SetState(&idle);
    machine->SetState(nullptr);
    EXPECT_EQ(machine->CurrentState(), &idle);
    // The refusal has to come before the old state is left; otherwise idle would stay current
    // after its OnExit had run.
    EXPECT_EQ(Count("CarIdleState.exit"), 0);
    EXPECT_TRUE(Log::Contains("SetState without a state"));
}

TEST_F(BaseStateMachineTest, StateEnteredThatMovesOnLeavesTheLastNameShown) {
    // Moves on from inside its own OnEnter, so a second SetState runs within the first.
    struct Forwarding : JournalState {
        using JournalState::JournalState;
        BaseStateMachine* machine = nullptr;
        BaseState* next = nullptr;
        void OnEnter() override {
            JournalState::OnEnter();
            machine->SetState(next);
        }
    } forwarding{"CarBuyableState", journal};
    forwarding.machine = machine;
    forwarding.next = &idle;

    // The inner call sets idle and its name before the outer one returns. If the outer call wrote
    // its name after OnEnter, "CarBuyableState" would be shown while idle was current.
    machine->SetState(&forwarding);
    EXPECT_EQ(machine->CurrentState(), &idle);
    EXPECT_EQ(machine->currentState, "CarIdleState");
}

// A machine with no per-frame work of its own, as a car is.
class QuietMachine : public BaseStateMachine {
public:
    // Set in the constructor, so it already holds when the first state arrives.
    QuietMachine() { idleWithState = true; }
};

// Overrides none of the calls, which makes it a state without work for a quiet machine.
class SilentState : public BaseState {
public:
    SilentState() : BaseState("CarNoneState") {}
};

TEST_F(BaseStateMachineTest, AQuietMachineTicksAgainWhenItsStateHasWork) {
    auto* quiet = GameObject::Create("Quiet")->AddComponent<QuietMachine>();
    SilentState silent;
    // The second round goes back from a working state to the silent one, so the machine has to
    // fall quiet and wake more than once.
    for (int round = 0; round < 2; ++round) {
        quiet->SetState(&silent);
        Engine::Get().RunSeconds(0.5);  // the silent state's phases are left alone
        quiet->SetState(&idle);
        // Clears the enter line, and in the second round idle's exit as well, so only the ticks of
        // the next second are counted.
        journal.clear();
        Engine::Get().RunSeconds(1.0);
        EXPECT_EQ(Count("CarIdleState.tick"), 60) << round;
        EXPECT_EQ(Count("CarIdleState.late"), 60) << round;
        EXPECT_NEAR(Count("CarIdleState.fixed"), 50, 1) << round;
    }
    // Switched off and on while quiet, it still comes back.
    quiet->SetState(&silent);
    Frames(2);
    quiet->setEnabled(false);
    quiet->setEnabled(true);
    // Wakes the machine through the plain setter, the other way to give it a state, right after it
    // was switched off and on.
    quiet->CurrentState(&idle);
    journal.clear();
    Frames(3);
    EXPECT_EQ(Count("CarIdleState.tick"), 3);
}

}  // namespace
