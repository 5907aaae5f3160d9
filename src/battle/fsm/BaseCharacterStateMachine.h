#pragma once

#include <vector>

#include "battle/fsm/BaseState.h"
#include "battle/fsm/IStateMachine.h"

namespace tuskwatch {

/// Switches a character between the states on its object. The scene's two tickers drive it.
class BaseCharacterStateMachine final : public Component, public IStateMachine<BaseState> {
public:
    /// Every state on the object; from `OnCreate` on by rising priority.
    std::vector<BaseState*> heroStates;

    /// Begins a life: in Idle, and not yet ticking.
    void OnCreate(BaseCharacter& character, Rig& skeleton);
    void OnActiveUpdateTick() { _isUpdateTick = true; }
    bool IsUpdateTick() const { return _isUpdateTick; }
    BaseState& GetState(StateID id) const;
    void AddState(BaseState& state);
    bool IsIn(StateID id) const { return _currentState && _currentState->stateId == id; }

    /// Tries and ticks every state in turn, so that of those that can be entered the highest priority ends up current.
    void Tick() override;
    void TickMovement() const {
        if (_isUpdateTick && _currentState) _currentState->TickMovement();
    }

    /// Null before the first life.
    BaseCharacter* MyCharacter() const { return _myCharacter; }
    BaseState* CurrentState() const override { return _currentState; }
    /// Without the hooks of a state change.
    void SetCurrentState(BaseState* state) override { _currentState = state; }
    BaseState* PreviousState() const override { return _previousState; }
    void SetPreviousState(BaseState* state) override { _previousState = state; }
    BaseState* NextState() const override { return _nextState; }
    void SetNextState(BaseState* state) override { _nextState = state; }
    bool TrySetState(BaseState& state) override;
    bool TrySetState(StateID id) override { return TrySetState(GetState(id)); }
    void ForceSetState(BaseState& state) override { SetState(state); }
    void ForceSetState(StateID id) override { SetState(GetState(id)); }
    void ForceStateButDontChangeState(StateID id) override { GetState(id).OnEnterState(); }
    void ForceSetStateClick(BaseState& state) override;
    void ForceSetStateClick(StateID id) override { ForceSetStateClick(GetState(id)); }
    bool IsCanSetState(const BaseState& state) const override;
    bool IsCanSetStates(std::span<BaseState* const> states) const override;
    void SetState(BaseState& state) override;
    void OnCompleteState(BaseState&) override {}

    void OnLoaded() override;
    void Check(Checker& checker) const override;

private:
    bool _isUpdateTick = false;
    Ref<BaseCharacter> _myCharacter;
    BaseState* _currentState = nullptr;
    BaseState* _previousState = nullptr;
    BaseState* _nextState = nullptr;
};

}  // namespace tuskwatch
