#pragma once

#include <span>
#include <vector>

#include "battle/ITargetAble.h"
#include "engine/base/Math.h"
#include "engine/flow/Routine.h"

namespace tuskwatch {

class BaseCharacter;

/// The battle's rules of damage and its ways to pick a target. A percent is a share: 1 is the whole.
namespace BattleUtils {

using Units = std::span<BaseCharacter* const>;

/// Nothing happens to a target that is absent or dead.
void MakeDamageByUnit(BaseCharacter& from, ITargetAble* to, float damagePercent);
/// Names no attacker.
void MakeDamageBySkill(float dmg, ITargetAble& to, float damagePercent);

/// An area hit strikes every enemy in the circle and then its target, so a target inside it is struck twice.
void MakeAoeDamageByUnit(BaseCharacter& from, ITargetAble& toAlone, float radiusAoeLimit, float damagePercentAoe);
void MakeAoeDamageBySkill(float dmg, ITargetAble& toAlone, float radiusAoeLimit, float damagePercent,
                          float damagePercentAoe);
void MakeAoeDamageBySkill(float dmg, Vec2 pos, float radiusAoeLimit, float damagePercentAoe);

/// The living enemies strictly inside the circle, in list order.
std::vector<BaseCharacter*> GetAoeTargetCharBullet(Vec2 pos, float radiusAoeLimit);
std::vector<BaseCharacter*> GetAoeTargetCharBullet(const ITargetAble& to, float radiusAoeLimit);
std::vector<ITargetAble*> GetAoeTargetBullet(Vec2 pos, float radiusAoeLimit);
std::vector<ITargetAble*> GetAoeTargetBullet(const ITargetAble& to, float radiusAoeLimit);

/// The nearest living enemy within `range` that has finished appearing; of equally near ones the first.
/// When there is none it is the first of `excludeUnits`, or null.
BaseCharacter* TargetCharNearest(const Transform& currentTransform, float range, Units excludeUnits = {});
ITargetAble* TargetNearest(const Transform& currentTransform, float range);
/// The nearest of the team that rage may still pick: neither marked for it, nor a mammoth or a rock man.
BaseCharacter* TargetNearestNotRage(const Transform& currentTransform, TeamId team);
/// These two pick among all listed enemies, wherever they stand, dying or not.
BaseCharacter* TargetRandom(const Transform& currentTransform, float range, Units excludeUnits);
BaseCharacter* TargetHighHp(const Transform& currentTransform, float range, Units excludeUnits);

/// The square of the gap in y.
float GetDistanceAttackCrystal(const Transform& t1, const Transform& t2);

/// For the victim to run: a tick at once and one after each interval, `duration / tickInterval` in all.
Routine IEPoison(ITargetAble* victim, float damagePerTick, float duration, float tickInterval);

}  // namespace BattleUtils

}  // namespace tuskwatch
