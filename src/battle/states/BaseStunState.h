#pragma once

#include "battle/fsm/BaseState.h"

namespace tuskwatch {

/// Reels until the character's stun time has run out.
class BaseStunState : public BaseState {
public:
    Ref<Object> stunVfx;

    BaseStunState() : BaseState(StateID::Stun) {}

    bool CanEnterState() const override;
    void OnEnterState() override;
    void OnExitState() override;
    void OnDefaultState() override;
    void RunState() override;
    void TickMovement() override;

    void Describe(Fields& fields) override;

private:
    bool _isOnStun = false;
};

}  // namespace tuskwatch
