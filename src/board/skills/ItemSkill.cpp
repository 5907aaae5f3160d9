/*
 * Fills a skill token's gauge and, once it is full, throws a projectile at the nearest enemy.
 * `OnTriggerLock` hands `Cast` to `FillValue` as the callback, and subclasses replace `Cast` to do
 * something else. The base `Cast` looks for a target, starts the cooldown and then launches the
 * missile.
 */
#include "board/skills/ItemSkill.h"

#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/projectile/BaseProjectile.h"
#include "battle/unit/BaseCharacter.h"
#include "core/pool/WzPool.h"
#include "data/items/SOSkillHexa.h"

namespace tuskwatch {

namespace {

/// The stretch of the lane, from where enemies enter, that no skill reaches.
constexpr float kOutOfReach = 2;

}  // namespace

float ItemSkill::RangeFrom(const Transform& origin) {
    const Transform& entry = BattleController::Instance().GetSpawnObjInBattle().SpawnPoint();
    // Only the height counts: with the entry at y 9 and the origin at y 1, the range is 9 - 1 - 2
    // = 6.
    return entry.Position().y - origin.Position().y - kOutOfReach;
}

void ItemSkill::Init(const SOBaseHexagonItem& soItem) {
    BaseItem::Init(soItem);
    GetFillCoolDown(SoSkillHexa().iconOnHexagon);
}

const SOSkillHexa& ItemSkill::SoSkillHexa() const {
    // A reference cast throws `std::bad_cast` when the token was set up with data of another
    // class.
    return dynamic_cast<const SOSkillHexa&>(Data());
}

void ItemSkill::OnTriggerLock(GridNode& obj) {
    // The callback holds the cell by reference, so the cell must outlive the filling.
    FillValue([&] { Cast(obj); });
}

void ItemSkill::Cast(GridNode&) {
    ThrowAtNearestEnemy(0);
}

void ItemSkill::ThrowAtNearestEnemy(float damage) {
    BaseCharacter* target = BattleUtils::TargetCharNearest(GetTransform(), Range());
    if (!target) return;
    CoolDown();
    Throw(*target, damage);
}

void ItemSkill::Throw(BaseCharacter& target, float damage) const {
    const Vec2 from = GetTransform().Position();
    BaseProjectile& missile =
        *WzPool::Spawn(SoSkillHexa().projectile, from, 0, BattleController::Instance().VfxHolder());
    missile.Init(damage).SetTargetCharacter(&target).Launch();
}

}  // namespace tuskwatch
