#pragma once

#include "battle/fsm/BaseState.h"

namespace tuskwatch {

/// Plays the death, returns the character to the pool and reports it. Only the next life leaves this state.
class BaseDieState : public BaseState {
public:
    BaseDieState() : BaseState(StateID::Die) {}

    bool CanEnterState() const override { return true; }
    void OnEnterState() override;
    void OnExitState() override { _isCanExitState = false; }
    void OnDefaultState() override;
    void RunState() override;
    virtual void OnCompleteState();
};

/// Splits into small oozes. The death is reported first, so the last enemy of a wave ends it and leaves none.
class KingSlimeDie : public BaseDieState {
public:
    static constexpr int kOffspringId = 0;

    int amountSpawn = 0;

    void OnCompleteState() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

}  // namespace tuskwatch
