/*
 * Declares one class per phase of the race on top of a common base that holds the manager and the
 * shared game data. OnEnter starts a phase, OnTick does its per-frame work, and the private
 * routines carry steps that wait; a phase moves on by asking the manager for the next state.
 */
#pragma once
// The drag race's states, in their order: Setup builds the cars, WaitEngine waits for the
// player's engine, Prepare lines both cars up, Pending shows the start lights, Race runs to the
// finish and End shows the result.

#include "game/frame/base_state_machine.h"
#include "platform/core/routine.h"

class DragRaceManager;
struct DragRaceGameData;

class DragRaceStateBase : public BaseState {
public:
    DragRaceStateBase(DragRaceManager* manager, std::string name);

protected:
    DragRaceManager* manager;
    // A reference to the manager's own data, so changes are seen by the other states.
    DragRaceGameData& data;
};

class DragRaceSetupState : public DragRaceStateBase {
public:
    explicit DragRaceSetupState(DragRaceManager* m) : DragRaceStateBase(m, "DragRaceSetupState") {}
    void OnEnter() override;

private:
    Routine Setup();
};

class DragRaceWaitEngineState : public DragRaceStateBase {
public:
    explicit DragRaceWaitEngineState(DragRaceManager* m) : DragRaceStateBase(m, "DragRaceWaitEngineState") {}
    void OnEnter() override;

private:
    Routine Wait();
};

class DragRacePrepareState : public DragRaceStateBase {
public:
    explicit DragRacePrepareState(DragRaceManager* m) : DragRaceStateBase(m, "DragRacePrepareState") {}
    void OnEnter() override;
    void OnTick() override;
    void OnExit() override;
    // Seconds held at the start line without a break; OnTick sets it back to 0 when the car leaves
    // the zone.
    float myRaceLineWaitTime = 0;
    // Polled once per frame by LineUp.
    bool StartCondition() const;

private:
    Routine LineUp();
};

class DragRacePendingState : public DragRaceStateBase {
public:
    explicit DragRacePendingState(DragRaceManager* m) : DragRaceStateBase(m, "DragRacePendingState") {}
    void OnEnter() override;
    void OnTick() override;

private:
    Routine Lights();
};

class DragRaceRaceState : public DragRaceStateBase {
public:
    explicit DragRaceRaceState(DragRaceManager* m) : DragRaceStateBase(m, "DragRaceRaceState") {}
    void OnEnter() override;
    void OnTick() override;

private:
    void DriveOpponent();
    // May be called on several ticks; the manager's playerTimeTaken lets the first call through.
    void PlayerCrossed();
};

class DragRaceEndState : public DragRaceStateBase {
public:
    explicit DragRaceEndState(DragRaceManager* m) : DragRaceStateBase(m, "DragRaceEndState") {}
    void OnEnter() override;

private:
    Routine ShowResult();
};
