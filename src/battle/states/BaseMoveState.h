#pragma once

#include "battle/fsm/BaseState.h"
#include "engine/base/Math.h"

namespace tuskwatch {

/// Walks until the target is in reach; without a target, along the lane towards the other side.
class BaseMoveState : public BaseState {
public:
    BaseMoveState() : BaseState(StateID::Move) {}

    virtual bool IsCanMove() const;
    bool CanEnterState() const override { return IsCanMove(); }
    bool CanExitState() const override { return !IsCanMove(); }
    void OnEnterState() override;
    void OnExitState() override;
    void RunState() override;
    void TickMovement() override;

private:
    Vec2 Destination() const;
    void CountDownSlow() const;
};

}  // namespace tuskwatch
