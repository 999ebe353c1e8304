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
    virtual void OnTick() {}
    virtual void OnLateTick() {}
    virtual void OnFixedTick() {}
    virtual void OnExit() {}

    std::string stateName;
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

private:
    BaseState* _currentState = nullptr;
};
