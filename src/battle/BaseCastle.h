#pragma once

#include <vector>

#include "battle/ITargetAble.h"
#include "data/stats/BaseStat.h"
#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class EntityFadingOnHit;
class HealthBar;
class SpriteRenderer;

/// What the player defends. An enemy's hit costs it a fixed amount by the enemy's rank, whatever its attack.
class BaseCastle : public Component, public ITargetAble {
public:
    TeamId team = TeamId::Player;
    Ref<Transform> posByBullets;
    Ref<Transform> visual;  ///< the part that shakes
    Ref<EntityFadingOnHit> entityFadingOnHit;
    std::vector<Ref<Object>> cycloneVfx;
    Ref<HealthBar> healthBar;
    Ref<SpriteRenderer> modelSprite;  ///< takes the backdrop's palisade

    /// With the health, at creation and after every hit.
    static Signal<const BaseStat&>& OnCastleTakeDamage();

    virtual void OnCreate(const BaseStat& healthStat);
    const BaseStat& HealthStat() const { return _healthStat; }
    float MaxHp() const { return _healthStat.initValue; }
    void ApplyPoison(float damagePerTick, float duration, float tickInterval);

    TeamId Team() const override { return team; }
    Transform& MyTransform() const override { return GetTransform(); }
    Transform& PosByBullets() const override { return *posByBullets; }
    void TakenDamage(float damage, ITargetAble* attacker) override;
    bool IsDie() const override { return _life == kInPool || _healthStat.currentValue <= 0; }
    void Die() override;
    bool IsCastle() const override { return true; }
    int Life() const override { return _life; }

    void Describe(Fields& fields) override;
    void OnDisable() override { _life = kInPool; }

private:
    void Shake() const;

    BaseStat _healthStat;
    int _life = kInPool;
    int _livesBegun = 0;
};

}  // namespace tuskwatch
