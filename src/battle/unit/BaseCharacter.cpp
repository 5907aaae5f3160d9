/*
 * Carries a pooled fighter through its life: OnCreate() resets it and starts its growth, OnGrown()
 * turns on the agent and then the state machine, TakenDamage() leads to Die(), and OnDisable()
 * marks it as pooled. The states call back into it for target, reach, facing and speed. _baseScale
 * ties together the drawn size, the melee reach and the agent's radius. IsDie() draws on _life,
 * the health and the current state, and many methods use it to turn away late calls.
 */
#include "battle/unit/BaseCharacter.h"

#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "battle/feedback/HealthBar.h"
#include "battle/fsm/BaseCharacterStateMachine.h"
#include "core/extension/Looks.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "core/text/StringUtils.h"
#include "data/campaign/SOBattleData.h"
#include "engine/animation/Rig.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// World units a second for a MoveSpeed of 1.
constexpr float kSpeedPerMoveSpeed = 3.5f;
/// A Range below this is a melee one, whose reach grows with the character's size.
constexpr float kLeastFarRange = 1.5f;
constexpr float kMeleeReachPerScale = 1.25f;
constexpr float kAgentRadiusPerScale = 2;

constexpr float kRageGrowth = 1.5f;
constexpr float kRageGrowthSeconds = 0.15f;
constexpr std::string_view kRageTint = "#FF7575";

}  // namespace

void BaseCharacter::OnCreate() {
    // Comes first, because IsDie() holds for as long as _life is kInPool. Counting up gives each
    // life of this object a number of its own.
    _life = ++_livesBegun;
    _target = {};
    GameExtension::Show(*shadow);
    fsm->OnCreate(*this, *skeletonAnimation);
    OnAppear();
    entityFadingOnHit->Init();
    UpdateTargetIfNeeded();
    // Must precede ClearSlowdown(), which works out the speed: time left over from the last life
    // would still slow it.
    ClearDebuff();
    ClearSlowdown();
    _isHaveRageSkill = false;
    _isScaling = false;
    EffectRange(false);
}

void BaseCharacter::InitStat(const std::vector<BaseStat>& stats) {
    _stats.Init(stats);
    healthBar->Init(_stats[CharacterStatType::Hp], false);
}

void BaseCharacter::OnAppear() {
    const SOBattleData& battle = *SOBattleData::Instance();
    _isAppearing = true;
    // The agent stays off until OnGrown(), so nothing steers the character while it grows.
    followerEntity->SetEnabled(false);
    GetTransform().SetLocalScale(0.0f);
    _baseScale = battle.scaleUnit;
    Grow(battle.timeToScale, Ease::InOutBounce);
}

void BaseCharacter::Grow(float seconds, Ease ease) {
    // Two growths at once would both write the scale, so the running one is dropped.
    _tween.Kill();
    _tween = Tweens::Scale(GetTransform(), _baseScale, seconds).SetEase(ease).OnComplete([this] { OnGrown(); });
    KeepBarReadable(1);
}

void BaseCharacter::OnGrown() {
    _isScaling = false;
    // The agent takes up room in step with the body: a scale of 0.5 gives a radius of 1, and 0.75
    // after a rage gives 1.5.
    followerEntity->radius = _baseScale * kAgentRadiusPerScale;
    // Whichever growth comes to its end finishes the appearing: a rage may have cut the first one short.
    if (!std::exchange(_isAppearing, false)) return;
    // It can be killed while it still grows, and then the agent must stay off.
    followerEntity->SetEnabled(!IsDie());
    StartRoutine(IEStartTicking());
}

Routine BaseCharacter::IEStartTicking() {
    co_await NextFrame{};
    fsm->OnActiveUpdateTick();
}

void BaseCharacter::OnDisappear() {
    WzPool::DeSpawn(*this);
}

void BaseCharacter::OnDisable() {
    _life = kInPool;
    // The end of the growth would otherwise call OnGrown() on a pooled character and start its
    // routine.
    _tween.Kill();
}

void BaseCharacter::BuffStats(CharacterStatType statType, float value, bool isAdd) {
    isAdd ? _stats[statType].AdditionStat(value) : _stats[statType].MultiplicationStat(value);
}

bool BaseCharacter::IsCanBattle() const {
    return fsm->IsUpdateTick();
}

void BaseCharacter::SetTarget(ITargetAble* target) {
    if (target != Target()) _target = target;
}

void BaseCharacter::UpdateTargetIfNeeded() {
    // The order matters: being in reach implies a target, so Target() is not null when it is
    // dereferenced.
    if (!IsEnoughRangeToAttack() || Target()->IsDie()) UpdateTargetImmediate();
}

bool BaseCharacter::IsEnoughRangeToAttack() const {
    const ITargetAble* target = Target();
    if (!target) return false;
    const float range = Stat(CharacterStatType::Range);
    // At scale 1, a Range of 1 reaches 1.25, and 1.875 once a rage has raised the scale to 1.5. A
    // Range of 5 stays 5 at any size.
    const float reach = range >= kLeastFarRange ? range : range * _baseScale * kMeleeReachPerScale;
    const Vec2 gap = target->MyTransform().Position() - GetTransform().Position();
    // The castle spans the whole lane.
    return (target->IsCastle() ? std::abs(gap.y) : glm::length(gap)) <= reach;
}

void BaseCharacter::FaceTarget() {
    const ITargetAble* target = Target();
    // While a rage makes it grow, the tween owns the scale, and turning would overwrite it with
    // the full size.
    if (!target || _isScaling) return;
    Transform& transform = GetTransform();
    const float facing = transform.Position().x < target->MyTransform().Position().x ? 1.0f : -1.0f;
    // A negative x mirrors the body: at a base scale of 0.5, facing left gives (-0.5, 0.5). A
    // target at the same x counts as being to the left.
    const Vec2 scale{facing * _baseScale, _baseScale};
    if (scale == transform.LocalScale()) return;
    transform.SetLocalScale(scale);
    KeepBarReadable(facing);
}

void BaseCharacter::KeepBarReadable(float facing) const {
    // Mirrored along with the body, it would empty from the wrong end.
    Transform& bar = healthBar->GetTransform();
    // Sets the sign instead of flipping it, so repeated calls with the same facing change nothing.
    bar.SetLocalScale({std::copysign(bar.LocalScale().x, facing), bar.LocalScale().y});
}

float BaseCharacter::GetMovementSpeed() const {
    // A MoveSpeed of 2 with 0.4 of the speed lost gives 2 * 0.6 * 3.5 = 4.2.
    return Stat(CharacterStatType::MoveSpeed) * SlowValue() * kSpeedPerMoveSpeed;
}

void BaseCharacter::ResetSpeed() const {
    // The agent holds a copy, so this has to follow a change of MoveSpeed or slowdown. BuffStats()
    // does not call it.
    followerEntity->maxSpeed = GetMovementSpeed();
}

void BaseCharacter::ResetMovement() const {
    if (!followerEntity->IsEnabled()) return;
    followerEntity->ClearPath();
    followerEntity->canMove = false;
}

void BaseCharacter::SetDestination(Vec2 destination) const {
    followerEntity->SetDestination(destination);
}

void BaseCharacter::MakeSlowdown(float timeSlowdown, float slowValue) {
    if (IsDie()) return;
    if (slowdownGo) GameExtension::Show(*slowdownGo);
    // A new slowdown replaces the running one, even a longer or stronger one. Both values must be
    // set before ResetSpeed(), which reads them through SlowValue().
    _timeSpeedDown = timeSlowdown;
    _slowValue = 1 - slowValue;
    skeletonAnimation->SetTimeScale(_slowValue);
    ResetSpeed();
}

void BaseCharacter::ClearSlowdown() {
    if (slowdownGo) GameExtension::Hide(*slowdownGo);
    skeletonAnimation->SetTimeScale(1);
    ResetSpeed();
}

void BaseCharacter::MakeStun(float timeStun) {
    if (IsDie()) return;
    fsm->ForceSetState(StateID::Stun);
    // Replaces what was left of an earlier stun instead of adding to it.
    _timeStun = timeStun;
}

void BaseCharacter::ApplyPoison(float damagePerTick, float duration, float tickInterval) {
    StartRoutine(BattleUtils::IEPoison(this, damagePerTick, duration, tickInterval));
}

void BaseCharacter::OnRageSkill() {
    _isHaveRageSkill = true;
    _isScaling = true;
    healthBar->UpdateHealthBar(_stats[CharacterStatType::Hp]);
    // Lasts until OnAppear() sets the scale anew, and a second rage in the same life multiplies it
    // again: 0.8 becomes 1.2, then 1.8.
    _baseScale *= kRageGrowth;
    Grow(kRageGrowthSeconds, Ease::OutBack);
    ResetSpeed();
    EffectRange(true);
}

void BaseCharacter::EffectRange(bool active) const {
    skeletonAnimation->SetColor(active ? GameExtension::HexToColor(kRageTint) : kWhite);
    effectRage->SetActive(active);
}

void BaseCharacter::TakenDamage(float damage, ITargetAble*) {
    // Further hits on a dying character must not run Die() a second time.
    if (IsDie()) return;
    BaseStat& health = _stats[CharacterStatType::Hp];
    // May go below zero: 10 health less 25 damage leaves -15, which Die() then sets to 0.
    health.currentValue -= damage;
    BattleController::Instance().SpawnNormalDmg(GetTransform().Position(), StringUtils::FormatDmg(damage));
    healthBar->UpdateHealthBar(health);
    entityFadingOnHit->ShowFade();
    if (IsDie()) Die();
}

bool BaseCharacter::IsDie() const {
    // The first test covers the time between lives, the second the moment between the fatal hit
    // and the change of state, and the third a fall with health left.
    return _life == kInPool || Stat(CharacterStatType::Hp) <= 0 || fsm->IsIn(StateID::Die);
}

void BaseCharacter::Die() {
    _target = {};
    _stats[CharacterStatType::Hp].currentValue = 0;
    GameExtension::Hide(*healthBar);
    GameExtension::Hide(*shadow);
    // Comes last, so the death state starts with the target dropped, the health at 0 and the bar
    // and shadow hidden.
    fsm->ForceSetState(StateID::Die);
}

void BaseCharacter::Describe(Fields& fields) {
    fields("followerEntity", followerEntity);
    fields("idCharacter", idCharacter);
    fields("teamId", teamId);
    fields("posByBullets", posByBullets);
    fields("shadow", shadow);
    fields("healthBar", healthBar);
    fields("skeletonAnimation", skeletonAnimation);
    fields("fsm", fsm);
    fields("entityFadingOnHit", entityFadingOnHit);
    // May be unset, which is why the slowdown methods test it before use; the other references are
    // used untested.
    fields.Optional("slowdownGo", slowdownGo);
    fields("effectRage", effectRage);
}

}  // namespace tuskwatch
