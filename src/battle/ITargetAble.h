#pragma once

#include "engine/base/Names.h"
#include "engine/base/Ref.h"

namespace tuskwatch {

class Transform;

TUSKWATCH_ENUM(TeamId, Player, Enemy);

/// Anything that can be attacked: a character or the castle.
class ITargetAble {
public:
    /// The `Life` of whatever lies in the pool.
    static constexpr int kInPool = 0;

    virtual ~ITargetAble() = default;

    virtual TeamId Team() const = 0;
    virtual Transform& MyTransform() const = 0;
    /// Where projectiles aim.
    virtual Transform& PosByBullets() const = 0;
    /// `attacker` may be null.
    virtual void TakenDamage(float damage, ITargetAble* attacker) = 0;
    /// Out of health, falling, or back in the pool: no longer a target, and hits pass it by.
    virtual bool IsDie() const = 0;
    virtual void Die() = 0;

    virtual bool IsCastle() const { return false; }
    /// Tells each stay of a pooled object on the field from its others.
    virtual int Life() const = 0;
};

/// Holds on to a target for one life: it reads as absent once that has gone back to the pool, reused since or not.
class TargetHandle {
public:
    TargetHandle() = default;
    TargetHandle(ITargetAble* target) : _life(target ? target->Life() : ITargetAble::kInPool) {
        if (_life != ITargetAble::kInPool) _target = target;
    }

    ITargetAble* Get() const {
        ITargetAble* target = _target;
        return target && target->Life() == _life ? target : nullptr;
    }
    /// For what stays the same from life to life.
    ITargetAble* GetInAnyLife() const { return _target; }

private:
    Ref<ITargetAble> _target;
    int _life = ITargetAble::kInPool;
};

}  // namespace tuskwatch
