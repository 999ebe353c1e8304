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
    stateChanged();
    _currentState->OnEnter();
    // The state entered may already have moved on to another one.
    if (_currentState == state) currentState = state->stateName;
}

void BaseStateMachine::CurrentState(BaseState* state) {
    _currentState = state;
    stateChanged();
    currentState = state ? state->stateName : std::string();
}

void BaseStateMachine::tick(unsigned char statePhase, unsigned char enginePhase) {
    BaseState* state = _currentState;
    if (!state) return;
    if (!(state->idlePhases & statePhase)) {
        if (statePhase == BaseState::kTick) state->OnTick();
        else if (statePhase == BaseState::kLateTick) state->OnLateTick();
        else state->OnFixedTick();
    }
    // The call may have changed the state; only the one still current counts.
    if (idleWithState && _currentState == state && (state->idlePhases & statePhase)) SetPhaseWork(enginePhase, false);
}

// A new state may have work in a phase the old one had none in.
void BaseStateMachine::stateChanged() {
    if (!idleWithState || !_currentState) return;
    const unsigned char idle = _currentState->idlePhases;
    if (!(idle & BaseState::kTick)) SetPhaseWork(kUpdatePhase, true);
    if (!(idle & BaseState::kLateTick)) SetPhaseWork(kLateUpdatePhase, true);
    if (!(idle & BaseState::kFixedTick)) SetPhaseWork(kFixedUpdatePhase, true);
}

void BaseStateMachine::Update() { tick(BaseState::kTick, kUpdatePhase); }

void BaseStateMachine::LateUpdate() { tick(BaseState::kLateTick, kLateUpdatePhase); }

void BaseStateMachine::FixedUpdate() { tick(BaseState::kFixedTick, kFixedUpdatePhase); }
