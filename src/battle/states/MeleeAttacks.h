#pragma once

#include "battle/fsm/BaseState.h"

namespace tuskwatch {

/// Loops its clip and strikes at each "Attack" event; the cooldown only holds back entering the state again.
/// Whoever attacks the castle falls at the end of the loop.
class BaseNormalAttackState : public BaseState {
public:
    bool canAoe = false;
    float rangeAoe = 0;  ///< world units round the target

    BaseNormalAttackState() : BaseState(StateID::Attack) {}

    /// Seconds.
    float TimeBetweenAttack() const;
    bool CanEnterState() const override;
    void OnEnterState() override;
    void OnExitState() override;
    void OnDefaultState() override { _isCanExitState = true; }
    void RunState() override;
    void Tick() override;
    /// The strike. The character has a target in reach.
    virtual void MakeDamage();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    bool IsOnEnemy() const;
    /// For attacks whose hits name no attacker: the castle would lose their whole damage, not that of a rank.
    void RequireSoldier(Checker& checker) const;

private:
    void StartCooldown();
    void OnClipEvent(const std::string& name);
    void OnLoopEnd();

    float _timeCount = 0;
    bool _isCanEnter = false;  ///< the cooldown has run out
};

/// Now and then strikes twice as hard, on the target alone and with no attacker named.
class OrcAttack : public BaseNormalAttackState {
public:
    float rateDoubleDmg = 0.3f;

    void MakeDamage() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

/// Ends a rider's charge with its first hit.
class MammothRiderAttack : public BaseNormalAttackState {
public:
    void MakeDamage() override;
};

}  // namespace tuskwatch
