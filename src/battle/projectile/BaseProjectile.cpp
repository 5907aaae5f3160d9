/*
 * Flies a pooled projectile to an aim point and deals its damage there. Init has to come first,
 * since it clears the target and the attacker; the setters follow, and Launch starts the IEMove
 * routine. Frame by frame that routine aims anew at a followed target and steps forward, until it
 * hits or its lifetime runs out without a hit; both lead back to the pool a frame later. Bodies on
 * the way are not tested: a hit means that the aim point was reached.
 */
#include "battle/projectile/BaseProjectile.h"

#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "core/extension/Layout.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "data/TimeController.h"
#include "engine/flow/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void ProjectileData::Describe(Fields& fields) {
    fields("isFollowTarget", isFollowTarget);
    fields("moveSpeed", moveSpeed);
    fields("lifeTime", lifeTime);
    fields("radiusCollided", radiusCollided);
    fields.Optional("hitFx", hitFx);
    fields("aoe", aoe);
    fields("radiusAoeLimit", radiusAoeLimit);
    fields("percentAoeDame", percentAoeDame);
}

BaseProjectile& BaseProjectile::Init(float dmg) {
    _currentDmg = dmg;
    _targetCharacter = {};
    _attacker = {};
    _lifeTimeCount = data.lifeTime;
    _canAoe = data.aoe;
    return *this;
}

BaseProjectile& BaseProjectile::InitAttacker(ITargetAble* attacker) {
    _attacker = attacker;
    return *this;
}

BaseProjectile& BaseProjectile::InitAoe(bool, float radius, float percentDame) {
    _canAoe = true;
    data.radiusAoeLimit = radius;
    data.percentAoeDame = percentDame;
    return *this;
}

BaseProjectile& BaseProjectile::SetTargetCharacter(ITargetAble* target) {
    // Without a target nothing changes, so an aim point that was set before stays.
    if (!target) return *this;
    _targetCharacter = target;
    _destination = target->PosByBullets().Position();
    _isFollowingTarget = data.isFollowTarget;
    return *this;
}

BaseProjectile& BaseProjectile::SetInitPosition(Vec2 position) {
    GetTransform().SetPosition(position);
    return *this;
}

BaseProjectile& BaseProjectile::SetDestination(Vec2 destination) {
    _destination = destination;
    // The target is not cleared. Called after SetTargetCharacter, this fixes the aim point, while
    // that target is still the one to take the hit on arrival.
    _isFollowingTarget = false;
    return *this;
}

void BaseProjectile::Launch() {
    // The object has been moved since its last flight, and old trail points would join the two
    // places.
    if (trailRenderer) trailRenderer->Clear();
    if (trailParticleSystem) trailParticleSystem->Clear();
    // Also ends a return to the pool that is still waiting, which would otherwise take the object
    // away during its new flight.
    StopAllRoutines();
    GameExtension::Show(*this);
    _moveCt = StartRoutine(IEMove());
}

void BaseProjectile::StopMove() {
    std::exchange(_moveCt, {}).Stop();
}

Routine BaseProjectile::IEMove() {
    Transform& transform = GetTransform();
    for (; _lifeTimeCount > 0; co_await NextFrame{}) {
        if (_isFollowingTarget) FollowTarget();
        const Vec2 way = _destination - transform.Position();
        const Vec2 direction = Normalized(way);
        GameExtension::LookAtDirection(transform, direction);

        // Never past the aim point, however long the frame.
        const float distance = glm::length(way);
        // With 0.3 left to go, a speed of 20, a frame of 0.02 seconds and a game speed of 1, the
        // step would be 0.4 and is cut to 0.3.
        const float step = std::min(distance, data.moveSpeed * Time::Delta() * TimeController::GameSpeed());
        transform.SetPosition(transform.Position() + direction * step);

        // The distance left is 0 at the least and the test is strict, so a radius of 0 could never
        // hit; Check therefore demands more than 0.
        if (distance - step < data.radiusCollided) {
            WzPool::Spawn(data.hitFx, transform.Position(), 0, BattleController::Instance().VfxHolder());
            OnCollisionCharacter();
            co_return;
        }
        _lifeTimeCount -= Time::Delta();
    }
    ReturnToPoolNextFrame();
}

void BaseProjectile::FollowTarget() {
    const ITargetAble* target = TargetCharacter();
    if (target) _destination = target->PosByBullets().Position();
    // A target that has died gives its position one last time and is then let go. The shot flies
    // on to that spot, where OnCollisionCharacter finds no one to hit directly but can still deal
    // area damage around the point.
    if (target && !target->IsDie()) return;
    _targetCharacter = {};
    _isFollowingTarget = false;
}

void BaseProjectile::OnCollisionCharacter() {
    ReturnToPoolNextFrame();
    ITargetAble* target = TargetCharacter();
    if (_canAoe && target) {
        BattleUtils::MakeAoeDamageBySkill(_currentDmg, *target, data.radiusAoeLimit, data.percentAoeDame, 1);
    } else if (_canAoe) {
        BattleUtils::MakeAoeDamageBySkill(_currentDmg, _destination, data.radiusAoeLimit, 1);
    }
    // Tested after the area damage, so a target that is dead by then takes no direct hit.
    if (!target || target->IsDie()) return;
    // The castle goes by the shooter's rank, also when the shooter has fallen since. Anyone else might strike back,
    // and must not hit whoever has come out of the pool in the shooter's place.
    target->TakenDamage(_currentDmg, target->IsCastle() ? _attacker.GetInAnyLife() : _attacker.Get());
}

void BaseProjectile::ReturnToPool() {
    // Stopped first, or the routine could go on moving an object that already lies in the pool.
    StopMove();
    WzPool::DeSpawn(*this);
}

// The flight ends now, but the despawn waits a frame, so that IEMove and OnCollisionCharacter can
// finish their work first.
void BaseProjectile::ReturnToPoolNextFrame() {
    StopMove();
    StartRoutine(IEReturnToPool());
}

Routine BaseProjectile::IEReturnToPool() {
    co_await NextFrame{};
    ReturnToPool();
}

void BaseProjectile::Describe(Fields& fields) {
    fields("data", data);
    fields.Optional("trailRenderer", trailRenderer);
    fields.Optional("trailParticleSystem", trailParticleSystem);
}

void BaseProjectile::Check(Checker& checker) const {
    checker.Require(data.moveSpeed > 0, "data.moveSpeed", "must be above 0");
    checker.Require(data.radiusCollided > 0, "data.radiusCollided", "must be above 0");
}

void BaseProjectile::OnEnable() {
    // The end of a fight or of the battle breaks a flight off at once, without damage.
    Listen(BattleController::OnEndFight(), &BaseProjectile::ReturnToPool);
    Listen(BattleController::OnEndBattle(), &BaseProjectile::ReturnToPool);
}

}  // namespace tuskwatch
