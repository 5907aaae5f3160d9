#pragma once

#include "battle/unit/BaseCharacter.h"
#include "data/enemy/EnemyUnitType.h"

namespace tuskwatch {

class UnitEnemy;

/// An enemy. It hunts the nearest soldier until the castle is within its range.
class EnemyUnit : public BaseCharacter {
public:
    EnemyUnitType enemyUnitType = EnemyUnitType::Normal;

    EnemyUnitType GetEnemyUnitType() const { return enemyUnitType; }
    /// Drawn anew at every call.
    int GoldDrop() const;
    void OnCreate() override;
    void UpdateTargetImmediate() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    const UnitEnemy* _unitEnemyData = nullptr;
};

/// The elite. Once wounded, it pays back twice over every hit that names its attacker.
class EnemyGlyptodon : public EnemyUnit {
public:
    float bloodThreshold = 0;  ///< the share of health from which on it reflects
    float baseDmgThreshold = 0;
    float percentDmg = 0;
    Ref<Object> shield;

    float DmgThreshold() const;
    void OnCreate() override;
    void TakenDamage(float damage, ITargetAble* attacker) override;

    void Describe(Fields& fields) override;
};

/// The boss. Once wounded, it rages for the rest of its life.
class EnemyMegalonyx : public EnemyUnit {
public:
    float bloodThreshold = 0;        ///< the share of health at which it rages
    StatsAddVale valueBuffWhenRage;  ///< always added

    void OnCreate() override;
    void TakenDamage(float damage, ITargetAble* attacker) override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    bool _isRage = false;
};

}  // namespace tuskwatch
