#pragma once

#include <vector>

#include "battle/ITargetAble.h"
#include "data/stats/BaseStats.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseCharacterStateMachine;
class EntityFadingOnHit;
class HealthBar;
class NavAgent;
class Rig;

/// A fighter of either team: its stats, its target and reach, and what can be done to it.
/// What it does from moment to moment is up to its state machine. It is pooled, and `OnCreate` begins each life.
class BaseCharacter : public Component, public ITargetAble {
public:
    Ref<NavAgent> followerEntity;
    int idCharacter = 0;  ///< of an enemy: its id in the enemy set
    TeamId teamId = TeamId::Player;
    Ref<Transform> posByBullets;
    Ref<Transform> shadow;
    Ref<HealthBar> healthBar;
    Ref<Rig> skeletonAnimation;
    Ref<BaseCharacterStateMachine> fsm;
    Ref<EntityFadingOnHit> entityFadingOnHit;
    Ref<Object> slowdownGo;  ///< optional
    Ref<Object> effectRage;

    /// A subclass sets up its stats first and then calls this.
    virtual void OnCreate();
    virtual void InitStat(const std::vector<BaseStat>& stats);
    /// Grows from nothing. Until a frame after that it can be hit, but neither decides nor walks.
    virtual void OnAppear();
    /// Back to the pool at once, with no death reported.
    virtual void OnDisappear();

    NavAgent& FollowerEntity() const { return *followerEntity; }
    BaseCharacterStateMachine& Fsm() const { return *fsm; }
    BaseStats& Stats() { return _stats; }
    const BaseStats& Stats() const { return _stats; }
    /// A stat's current value.
    float Stat(CharacterStatType type) const { return _stats[type].currentValue; }
    float GetAttackSpeed() const { return Stat(CharacterStatType::AttackSpeed); }
    void BuffStats(CharacterStatType statType, float value, bool isAdd);
    float BaseScaleValue() const { return _baseScale; }
    /// It has finished appearing.
    bool IsCanBattle() const;

    /// Null when there is none or it has left the field; one that is still dying counts.
    ITargetAble* Target() const { return _target.Get(); }
    void SetTarget(ITargetAble* target);
    bool IsHasTarget() const { return Target() != nullptr; }
    virtual void UpdateTargetImmediate() {}
    void UpdateTargetIfNeeded();
    bool IsEnoughRangeToAttack() const;
    bool IsNeedMoveToPosition() const { return !IsEnoughRangeToAttack(); }
    void FaceTarget();

    /// World units a second, whatever the game speed.
    float GetMovementSpeed() const;
    void ResetSpeed() const;
    void ResetMovement() const;
    void SetDestination(Vec2 destination) const;

    /// `slowValue` is the share of speed that is lost. The time runs down only while the character walks.
    void MakeSlowdown(float timeSlowdown, float slowValue);
    void ClearSlowdown();
    /// The factor of its speed.
    float SlowValue() const { return _timeSpeedDown > 0 ? _slowValue : 1; }
    float TimeSlowDown() const { return _timeSpeedDown; }
    void SetTimeSlowDown(float seconds) { _timeSpeedDown = seconds; }
    void MakeStun(float timeStun);
    float TimeStun() const { return _timeStun; }
    void SetTimeStun(float seconds) { _timeStun = seconds; }
    void ClearDebuff() { _timeStun = _timeSpeedDown = 0; }
    void ApplyPoison(float damagePerTick, float duration, float tickInterval);

    /// Marks it as chosen, so that the next rage picks another while this one's projectile flies.
    void SetTargetRage() { _isHaveRageSkill = true; }
    bool IsHaveRageSkill() const { return _isHaveRageSkill; }
    /// Grows by half and takes on the look of rage.
    void OnRageSkill();
    bool IsScaling() const { return _isScaling; }
    /// The look of rage.
    void EffectRange(bool active) const;

    TeamId Team() const final { return teamId; }
    Transform& MyTransform() const final { return GetTransform(); }
    Transform& PosByBullets() const final { return *posByBullets; }
    void TakenDamage(float damage, ITargetAble* attacker) override;
    /// Also while it falls: one that drops at the castle keeps its health, yet is no one's target and takes no hit.
    bool IsDie() const final;
    void Die() override;
    int Life() const final { return _life; }

    void Describe(Fields& fields) override;
    void OnDisable() override;

private:
    /// Scales up to `_baseScale`, facing right.
    void Grow(float seconds, Ease ease);
    void OnGrown();
    Routine IEStartTicking();
    void KeepBarReadable(float facing) const;

    BaseStats _stats;
    TargetHandle _target;
    Tween _tween;
    int _life = kInPool;
    int _livesBegun = 0;
    float _baseScale = 1;
    float _timeStun = 0;
    float _timeSpeedDown = 0;
    float _slowValue = 1;
    bool _isHaveRageSkill = false;
    bool _isScaling = false;
    bool _isAppearing = false;
};

}  // namespace tuskwatch
