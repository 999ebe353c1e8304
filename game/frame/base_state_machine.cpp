#include "game/frame/base_state_machine.h"

#include "platform/core/log.h"

void BaseStateMachine::SetState(BaseState* state) {
    if (!state) {
        Log::Error("BaseStateMachine: SetState without a state on '" + name() + "', staying in '" +
                   currentState + "'");
        return;
    }
    if (state == _currentState) return;
    if (_currentState) _currentState->OnExit();
    _currentState = state;
    _currentState->OnEnter();
    // The state entered may already have moved on to another one.
    if (_currentState == state) currentState = state->stateName;
}

void BaseStateMachine::CurrentState(BaseState* state) {
    _currentState = state;
    currentState = state ? state->stateName : std::string();
}

void BaseStateMachine::Update() {
    if (_currentState) _currentState->OnTick();
}

void BaseStateMachine::LateUpdate() {
    if (_currentState) _currentState->OnLateTick();
}

void BaseStateMachine::FixedUpdate() {
    if (_currentState) _currentState->OnFixedTick();
}
