/*
 * Replaces the melee strike with a projectile, while the inherited state still decides when to
 * strike and whether the target is in reach. Shoot() sets up a pooled projectile with the
 * character's attack and target and launches it, so the damage is left to the projectile. A
 * variant alternates between two projectiles by counting its shots.
 */
#include "battle/states/RangedAttacks.h"

#include "battle/BattleController.h"
#include "battle/projectile/BaseProjectile.h"
#include "battle/unit/BaseCharacter.h"
#include "core/pool/WzPool.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void BaseFarAttackState::MakeDamage() {
    Shoot(projectilePrefab, &MyCharacter());
}

void BaseFarAttackState::Shoot(const Template<BaseProjectile>& source, BaseCharacter* namedAttacker) const {
    WzPool::Spawn(source, shootPoint->Position(), 0, BattleController::Instance().VfxHolder())
        ->Init(MyCharacter().Stat(CharacterStatType::Atk))
        .InitAttacker(namedAttacker)
        .SetTargetCharacter(MyCharacter().Target())
        .Launch();
}

void BaseFarAttackState::Describe(Fields& fields) {
    BaseNormalAttackState::Describe(fields);
    fields("shootPoint", shootPoint);
    fields("projectilePrefab", projectilePrefab);
}

void BaseFarAttackState::Check(Checker& checker) const {
    BaseNormalAttackState::Check(checker);
    checker.Require(!IsOnEnemy() || !projectilePrefab.Prototype().data.aoe, "projectilePrefab",
                    "an enemy's area damage would strike its own side");
}

void DragonAttack::OnCreate(BaseCharacter& character, Rig& skeleton, Completion complete) {
    BaseFarAttackState::OnCreate(character, skeleton, std::move(complete));
    // The state outlives a single life of its pooled character, so the count starts over here.
    _countAttack = 0;
}

void DragonAttack::MakeDamage() {
    // The count is tested before it goes up: with countSpawnPrefab2 at 3, shots 1, 4 and 7 use the
    // second projectile; at 1, every shot does.
    Shoot(_countAttack++ % countSpawnPrefab2 == 0 ? projectilePrefab2 : projectilePrefab, nullptr);
}

void DragonAttack::Describe(Fields& fields) {
    BaseFarAttackState::Describe(fields);
    fields.Required("countSpawnPrefab2", countSpawnPrefab2);
    fields("projectilePrefab2", projectilePrefab2);
}

void DragonAttack::Check(Checker& checker) const {
    BaseFarAttackState::Check(checker);
    RequireSoldier(checker);
    // Zero would make the remainder in MakeDamage() a division by zero.
    checker.Require(countSpawnPrefab2 >= 1, "countSpawnPrefab2", "must be at least 1");
}

}  // namespace tuskwatch
