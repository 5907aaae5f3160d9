/*
 * Declares the waiting state, which can be left at any moment but not entered again until leaving
 * or resetting it has cleared its flag.
 */
#pragma once

#include "battle/fsm/BaseState.h"

namespace tuskwatch {

/// Stands and waits.
class BaseIdleState : public BaseState {
public:
    BaseIdleState() : BaseState(StateID::Idle) {}

    bool CanEnterState() const override;
    bool CanExitState() const override { return true; }
    void OnEnterState() override;
    void OnExitState() override { _isOnIdle = false; }
    void OnDefaultState() override { _isOnIdle = false; }
    void RunState() override;

private:
    bool _isOnIdle = false;
};

}  // namespace tuskwatch
