/*
 * Applies damage and picks targets from the lists that BattleController keeps. Unit attacks scale
 * the attacker's Atk stat and pass the attacker along, whereas skill damage brings its own amount
 * and passes null. Area hits first collect the living enemies in a circle and then strike each
 * through the single-target functions. The nearest-target searches share one helper with a filter,
 * while the random and highest-health picks work on a filtered copy of the enemy list.
 */
#include "battle/BattleUtils.h"

#include <limits>

#include "battle/BattleController.h"
#include "battle/unit/PlayerUnit.h"
#include "core/extension/Picks.h"

namespace tuskwatch {
namespace {

// Infinity squared is still infinity, so as a range it rejects no unit in Nearest, and as the
// starting minimum it loses to any finite distance.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

bool Contains(BattleUtils::Units units, const BaseCharacter* unit) {
    return std::ranges::find(units, unit) != units.end();
}

/// The first of the nearest living units within `range` that `accepts` lets through.
template <class Filter>
BaseCharacter* Nearest(BattleUtils::Units units, Vec2 from, float range, Filter accepts) {
    BaseCharacter* nearest = nullptr;
    float least = kUnlimited;
    for (BaseCharacter* unit : units) {
        if (unit->IsDie() || !accepts(*unit)) continue;
        const float sqrDistance = SqrDistance(from, unit->GetTransform().Position());
        // Squares are compared, which gives the same order without taking a root. A unit exactly
        // at the range still counts, but an equal distance does not replace an earlier find: with
        // a range of 5, units at squared distances 25, 16 and 16 yield the second.
        if (sqrDistance > range * range || sqrDistance >= least) continue;
        nearest = unit;
        least = sqrDistance;
    }
    return nearest;
}

// A unit that is not a PlayerUnit fails the cast and so never counts as too big.
bool IsTooBigForRage(const BaseCharacter& unit) {
    const auto* soldier = dynamic_cast<const PlayerUnit*>(&unit);
    return soldier && (soldier->playerUnitType == PlayerUnitType::MammothRider ||
                       soldier->playerUnitType == PlayerUnitType::BigRockMan);
}

std::vector<BaseCharacter*> EnemiesExcept(BattleUtils::Units excludeUnits) {
    // This is a copy, so erasing the excluded units leaves the battle's own list untouched.
    std::vector<BaseCharacter*> enemies = BattleController::EnemyUnits();
    std::erase_if(enemies, [&](const BaseCharacter* enemy) { return Contains(excludeUnits, enemy); });
    return enemies;
}

}  // namespace

namespace BattleUtils {

void MakeDamageByUnit(BaseCharacter& from, ITargetAble* to, float damagePercent) {
    // Atk is read at the moment of the hit: an Atk of 40 with a share of 1.5 passes 60 to
    // TakenDamage.
    if (to && !to->IsDie()) to->TakenDamage(from.Stat(CharacterStatType::Atk) * damagePercent, &from);
}

void MakeDamageBySkill(float dmg, ITargetAble& to, float damagePercent) {
    to.TakenDamage(dmg * damagePercent, nullptr);
}

void MakeAoeDamageByUnit(BaseCharacter& from, ITargetAble& toAlone, float radiusAoeLimit, float damagePercentAoe) {
    // The targets are gathered in a vector of their own before the first hit, so a death that
    // changes the battle's lists cannot disturb this loop.
    for (BaseCharacter* unit : GetAoeTargetCharBullet(toAlone, radiusAoeLimit)) {
        MakeDamageByUnit(from, unit, damagePercentAoe);
    }
    // The main target comes last. If the area pass has already killed it, the IsDie test in
    // MakeDamageByUnit skips this second hit.
    MakeDamageByUnit(from, &toAlone, damagePercentAoe);
}

void MakeAoeDamageBySkill(float dmg, ITargetAble& toAlone, float radiusAoeLimit, float damagePercent,
                          float damagePercentAoe) {
    // The two shares apply separately. With a dmg of 100, a damagePercent of 1 and a
    // damagePercentAoe of 0.5, a living enemy chosen as the target takes 50 from the circle and
    // then 100, while a neighbour takes 50.
    MakeAoeDamageBySkill(dmg, toAlone.MyTransform().Position(), radiusAoeLimit, damagePercentAoe);
    MakeDamageBySkill(dmg, toAlone, damagePercent);
}

void MakeAoeDamageBySkill(float dmg, Vec2 pos, float radiusAoeLimit, float damagePercentAoe) {
    for (BaseCharacter* unit : GetAoeTargetCharBullet(pos, radiusAoeLimit)) {
        MakeDamageBySkill(dmg, *unit, damagePercentAoe);
    }
}

std::vector<BaseCharacter*> GetAoeTargetCharBullet(Vec2 pos, float radiusAoeLimit) {
    std::vector<BaseCharacter*> inside;
    for (BaseCharacter* enemy : BattleController::EnemyUnits()) {
        const float sqrDistance = SqrDistance(pos, enemy->GetTransform().Position());
        // With a radius of 0 nobody qualifies, not even an enemy standing at the centre, because 0
        // < 0 is false.
        if (sqrDistance < radiusAoeLimit * radiusAoeLimit && !enemy->IsDie()) inside.push_back(enemy);
    }
    return inside;
}

std::vector<BaseCharacter*> GetAoeTargetCharBullet(const ITargetAble& to, float radiusAoeLimit) {
    return GetAoeTargetCharBullet(to.MyTransform().Position(), radiusAoeLimit);
}

std::vector<ITargetAble*> GetAoeTargetBullet(Vec2 pos, float radiusAoeLimit) {
    const std::vector<BaseCharacter*> inside = GetAoeTargetCharBullet(pos, radiusAoeLimit);
    // Vectors of different pointer types do not convert into each other, so the iterator pair
    // builds a new one and converts each pointer to its base.
    return {inside.begin(), inside.end()};
}

std::vector<ITargetAble*> GetAoeTargetBullet(const ITargetAble& to, float radiusAoeLimit) {
    return GetAoeTargetBullet(to.MyTransform().Position(), radiusAoeLimit);
}

BaseCharacter* TargetCharNearest(const Transform& currentTransform, float range, Units excludeUnits) {
    const Units enemies = BattleController::EnemyUnits();
    // With no enemies listed the answer is null even if excludeUnits has entries, so the fallback
    // below applies only while the enemy list has members.
    if (enemies.empty()) return nullptr;
    BaseCharacter* nearest = Nearest(enemies, currentTransform.Position(), range, [&](const BaseCharacter& enemy) {
        return enemy.IsCanBattle() && !Contains(excludeUnits, &enemy);
    });
    // This groups as (nearest || excludeUnits.empty()) ? nearest : front. The first excluded unit
    // is handed back without another look at its distance or state.
    return nearest || excludeUnits.empty() ? nearest : excludeUnits.front();
}

ITargetAble* TargetNearest(const Transform& currentTransform, float range) {
    return TargetCharNearest(currentTransform, range);
}

BaseCharacter* TargetNearestNotRage(const Transform& currentTransform, TeamId team) {
    return Nearest(BattleController::UnitsOf(team), currentTransform.Position(), kUnlimited,
                   [](const BaseCharacter& unit) { return !unit.IsHaveRageSkill() && !IsTooBigForRage(unit); });
}

BaseCharacter* TargetRandom(const Transform&, float, Units excludeUnits) {
    const std::vector<BaseCharacter*> enemies = EnemiesExcept(excludeUnits);
    return enemies.empty() ? nullptr : *GameExtension::GetRandom(enemies);
}

BaseCharacter* TargetHighHp(const Transform&, float, Units excludeUnits) {
    const std::vector<BaseCharacter*> enemies = EnemiesExcept(excludeUnits);
    if (enemies.empty()) return nullptr;
    // The maximum of an empty range is undefined, hence the return above. Among equal Hp values
    // the first in list order wins.
    return std::ranges::max(enemies, {}, [](const BaseCharacter* enemy) { return enemy->Stat(CharacterStatType::Hp); });
}

float GetDistanceAttackCrystal(const Transform& t1, const Transform& t2) {
    const float gap = t1.Position().y - t2.Position().y;
    // A caller has to compare this with a squared reach: a gap of -3 gives 9.
    return gap * gap;
}

Routine IEPoison(ITargetAble* victim, float damagePerTick, float duration, float tickInterval) {
    // Halves go to the even neighbour.
    const long ticks = std::lrint(duration / tickInterval);
    // A duration of 3 with an interval of 0.5 gives 6 ticks, at 0, 0.5 and so on up to 2.5, and
    // the routine ends one interval after the last. The interval must not be zero, since lrint
    // cannot represent the resulting quotient.
    for (long tick = 0; tick < ticks; ++tick) {
        victim->TakenDamage(damagePerTick, nullptr);
        co_await Seconds(tickInterval);
    }
}

}  // namespace BattleUtils

}  // namespace tuskwatch
