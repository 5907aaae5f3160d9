/*
 * Attacks with a looping clip whose events deal the damage. Entering starts the cooldown and the
 * clip, an attack event restarts the cooldown and calls the virtual MakeDamage() if the target is
 * in reach, and the end of a loop completes the state. Tick() runs the cooldown down and permits
 * entry again. The subclasses change the strike, while the timing and the reach checks stay in the
 * base.
 */
#include "battle/states/MeleeAttacks.h"

#include "audio/AudioManager.h"
#include "battle/BattleUtils.h"
#include "battle/fsm/BaseCharacterStateMachine.h"
#include "battle/unit/PlayerUnit.h"
#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

float BaseNormalAttackState::TimeBetweenAttack() const {
    // An attack speed of 2 gives half a second between attacks.
    return 1 / MyCharacter().GetAttackSpeed();
}

bool BaseNormalAttackState::CanEnterState() const {
    return _isCanEnter && !MyCharacter().IsDie() && MyCharacter().IsEnoughRangeToAttack();
}

void BaseNormalAttackState::OnEnterState() {
    _isCanExitState = false;
    StartCooldown();
    MyCharacter().ResetMovement();
    RunState();
}

void BaseNormalAttackState::OnExitState() {
    _isCanExitState = true;
    Complete();
}

void BaseNormalAttackState::RunState() {
    BaseCharacter& me = MyCharacter();
    AudioManager::PlayAudio(audioClipType);
    UpdateTargetIfNeeded();
    // The newly picked target may be out of reach too. The state then completes without a clip,
    // and the cooldown begun on entry keeps running.
    if (!me.IsEnoughRangeToAttack()) return OnExitState();

    me.FaceTarget();
    TrackEntry& swing = PlayClip(true);
    // Fast attackers swing faster, but slow ones do not swing slower: speed 2 plays at double
    // rate, speed 0.5 at the normal one.
    swing.timeScale = std::max(1.0f, me.GetAttackSpeed());
    swing.onEvent.AddListener(this, &BaseNormalAttackState::OnClipEvent);
    swing.onComplete.AddListener(this, &BaseNormalAttackState::OnLoopEnd);
}

void BaseNormalAttackState::OnClipEvent(const std::string& name) {
    if (name != EventNames::AttackEvent) return;
    StartCooldown();
    // The target may have moved off or gone since the swing began, and MakeDamage() dereferences
    // it without a test.
    if (MyCharacter().IsEnoughRangeToAttack()) MakeDamage();
}

void BaseNormalAttackState::OnLoopEnd() {
    // The strike may have cost the character its target, so null is possible here.
    const ITargetAble* target = MyCharacter().Target();
    if (target && target->IsCastle()) MyCharacter().Fsm().ForceSetState(StateID::Die);
    OnExitState();
}

void BaseNormalAttackState::StartCooldown() {
    _isCanEnter = false;
    _timeCount = TimeBetweenAttack();
}

void BaseNormalAttackState::Tick() {
    if (_isCanEnter) return;
    // A new state starts closed with 0 on the clock, so its first tick already permits entry.
    _timeCount -= Time::Delta();
    if (_timeCount > 0) return;
    _isCanEnter = true;
    _timeCount = TimeBetweenAttack();
}

void BaseNormalAttackState::MakeDamage() {
    BaseCharacter& me = MyCharacter();
    if (canAoe) {
        BattleUtils::MakeAoeDamageByUnit(me, *me.Target(), rangeAoe, 1);
    } else {
        BattleUtils::MakeDamageByUnit(me, me.Target(), 1);
    }
}

void BaseNormalAttackState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("canAoe", canAoe);
    fields("rangeAoe", rangeAoe);
}

void BaseNormalAttackState::Check(Checker& checker) const {
    BaseState::Check(checker);
    checker.Require(!canAoe || !IsOnEnemy(), "canAoe", "an enemy's area damage would strike its own side");
}

bool BaseNormalAttackState::IsOnEnemy() const {
    return Owner() && Owner()->Team() == TeamId::Enemy;
}

void BaseNormalAttackState::RequireSoldier(Checker& checker) const {
    checker.Require(!IsOnEnemy(), "class",
                    "names no attacker, so from an enemy it would take its whole damage off the castle");
}

void OrcAttack::MakeDamage() {
    // With a rate of 0.3, a draw of 0.25 strikes double and one of 0.5 goes to the normal strike.
    if (Random::Shared().Unit() >= rateDoubleDmg) return BaseNormalAttackState::MakeDamage();
    BattleUtils::MakeDamageBySkill(MyCharacter().Stat(CharacterStatType::Atk), *MyCharacter().Target(), 2);
}

void OrcAttack::Describe(Fields& fields) {
    BaseNormalAttackState::Describe(fields);
    fields("rateDoubleDmg", rateDoubleDmg);
}

void OrcAttack::Check(Checker& checker) const {
    BaseNormalAttackState::Check(checker);
    RequireSoldier(checker);
}

void MammothRiderAttack::MakeDamage() {
    BaseNormalAttackState::MakeDamage();
    if (auto* rider = dynamic_cast<MammothRider*>(&MyCharacter())) rider->FirstAtkDone();
}

}  // namespace tuskwatch
