#pragma once

#include "battle/states/MeleeAttacks.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class BaseProjectile;

/// Strikes by launching a projectile.
class BaseFarAttackState : public BaseNormalAttackState {
public:
    Ref<Transform> shootPoint;
    Template<BaseProjectile> projectilePrefab;

    void MakeDamage() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    void Shoot(const Template<BaseProjectile>& source, BaseCharacter* namedAttacker) const;
};

/// Has a second projectile for the first shot of a life and every so many after it. Its shots name no attacker.
class DragonAttack : public BaseFarAttackState {
public:
    int countSpawnPrefab2 = 1;
    Template<BaseProjectile> projectilePrefab2;

    void OnCreate(BaseCharacter& character, Rig& skeleton, Completion complete) override;
    void MakeDamage() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    int _countAttack = 0;
};

}  // namespace tuskwatch
