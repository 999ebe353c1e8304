#pragma once
// The state machine shared by cars, employees and the drag race. The owner keeps one object per
// state and hands them to SetState; the machine ticks whichever is current.

#include <string>

#include "platform/core/component.h"

class BaseState {
public:
    // stateName is the state's type name, passed by each state's constructor
    // (CarIdleState() : BaseState("CarIdleState")), since C++ cannot read it from the type.
    explicit BaseState(std::string stateName) : stateName(std::move(stateName)) {}
    virtual ~BaseState() = default;

    virtual void OnEnter() {}
    // The base versions, on their first call, note that this state has nothing to do in that
    // phase (an override never calls them), so a machine can leave the phase alone while it is current.
    virtual void OnTick() { idlePhases |= kTick; }
    virtual void OnLateTick() { idlePhases |= kLateTick; }
    virtual void OnFixedTick() { idlePhases |= kFixedTick; }
    virtual void OnExit() {}

    std::string stateName;

private:
    friend class BaseStateMachine;
    enum : unsigned char { kTick = 1, kLateTick = 2, kFixedTick = 4 };
    unsigned char idlePhases = 0;
};

class BaseStateMachine : public Component {
public:
    // Same object as the current state: nothing happens. Otherwise the current state exits, the new
    // one becomes current and enters. A null state is refused (logged); the current one stays.
    void SetState(BaseState* state);

    // Direct access without OnExit/OnEnter.
    BaseState* CurrentState() const { return _currentState; }
    void CurrentState(BaseState* state);

    std::string currentState;  // name of the current state, for the debug views

protected:
    // Subclasses that override these call the base so that the state still ticks.
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    // Set by a subclass that has no per-frame work of its own (overrides none of the three): the
    // machine then leaves the engine's phases in which its current state has nothing to do.
    bool idleWithState = false;

private:
    void tick(unsigned char statePhase, unsigned char enginePhase);
    void stateChanged();

    BaseState* _currentState = nullptr;
};
