#pragma once

#include "battle/ITargetAble.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class ParticleSystem;
class TrailRenderer;

struct ProjectileData {
    bool isFollowTarget = true;   ///< or else it flies to where its target was at launch
    float moveSpeed = 10;         ///< world units a second of game time
    float lifeTime = 5;           ///< seconds of frame time until it gives up
    float radiusCollided = 0.1f;  ///< how near to the aim point it hits
    Template<> hitFx;             ///< optional
    bool aoe = false;
    float radiusAoeLimit = 0;
    float percentAoeDame = 0;  ///< the share of the damage that the target takes from the area hit, on top

    void Describe(Fields& fields);
};

/// A pooled missile: `Init(damage).SetTargetCharacter(target).SetInitPosition(from).Launch()`.
/// When its target dies or leaves the field, it flies on to where that was.
class BaseProjectile : public Component {
public:
    ProjectileData data;
    Ref<TrailRenderer> trailRenderer;         ///< optional
    Ref<ParticleSystem> trailParticleSystem;  ///< optional

    virtual BaseProjectile& Init(float dmg);
    virtual BaseProjectile& InitAttacker(ITargetAble* attacker);
    /// Turns area damage on, whatever `canAoe` says.
    virtual BaseProjectile& InitAoe(bool canAoe, float radius, float percentDame);
    /// Null changes nothing.
    BaseProjectile& SetTargetCharacter(ITargetAble* target);
    BaseProjectile& SetInitPosition(Vec2 position);
    /// Flies there instead of homing.
    BaseProjectile& SetDestination(Vec2 destination);
    /// The first step is taken at once, so it may have hit when this returns.
    virtual void Launch();
    void StopMove();
    virtual void OnCollisionCharacter();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

protected:
    /// Null when it had none or has lost it.
    ITargetAble* TargetCharacter() const { return _targetCharacter.Get(); }
    float CurrentDmg() const { return _currentDmg; }
    /// The point that it is flying to.
    Vec2 Destination() const { return _destination; }
    void ReturnToPool();
    void ReturnToPoolNextFrame();

private:
    Routine IEMove();
    Routine IEReturnToPool();
    void FollowTarget();

    TargetHandle _targetCharacter;
    TargetHandle _attacker;
    Vec2 _destination{0};
    RoutineHandle _moveCt;
    float _lifeTimeCount = 0;
    float _currentDmg = 0;
    bool _isFollowingTarget = false;
    bool _canAoe = false;
};

}  // namespace tuskwatch
