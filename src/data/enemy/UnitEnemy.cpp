/*
 * Computes an enemy's gold, stats and prefab from its record. Each stat starts from the base
 * value, grows by the curve for the enemy's rank, and is multiplied for the current map, so it
 * changes with `BattleStatus` as well as with the level. Both the curve and the multiplier come
 * from the shared `SOEnemyData`.
 */
#include "data/enemy/UnitEnemy.h"

#include "core/extension/Picks.h"
#include "data/BattleStatus.h"
#include "data/enemy/SOEnemyData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

int UnitEnemy::GoldDrop() const {
    // The upper bound of `Range` is excluded, hence the 1: bounds of 2 and 4 give 2, 3 or 4.
    return Random::Shared().Range(minGoldDrop, maxGoldDrop + 1);
}

float UnitEnemy::CalculateStat(float base, int level, const StatGrowth& growth) {
    return growth.Grow(base, level, StatGrowth::Side::Enemy) * SOEnemyData::Instance()->StatsByLevelPlayer();
}

const SOEnemyScaleConfig& UnitEnemy::ScaleConfig() {
    return *SOEnemyData::Instance()->scaleConfig;
}

float UnitEnemy::GetHp(int level) const {
    return CalculateStat(BaseHp(), level, Growth().hpGrowth);
}

float UnitEnemy::GetAtk(int level) const {
    return CalculateStat(BaseAtk(), level, Growth().atkGrowth);
}

Template<BaseCharacter> UnitEnemy::GetPrefabUnit() const {
    const Template<EnemyUnit>* picked = GameExtension::GetRandom(unitPrefabs);
    return picked ? picked->Asset() : nullptr;
}

std::vector<BaseStat> UnitEnemy::GetBaseStat(int level) const {
    // Each lost battle takes off one level up to the cap: level 10 after 5 losses with a cap of 3
    // counts as 7. The `max` below keeps a negative cap from raising the level. `GetHp` and
    // `GetAtk` called directly apply no such relief.
    const int relief = std::min(BattleStatus::Current().losses, SOEnemyData::Instance()->maxReduceLevelWhenLose);
    const int effectiveLevel = level - std::max(relief, 0);
    return StatsWith(GetHp(effectiveLevel), GetAtk(effectiveLevel));
}

void UnitEnemy::Describe(Fields& fields) {
    UnitInfo::Describe(fields);
    fields("enemyUnitType", enemyUnitType);
    fields("minGoldDrop", minGoldDrop);
    fields("maxGoldDrop", maxGoldDrop);
    fields("unitPrefabs", unitPrefabs);
}

void UnitEnemy::Check(Checker& checker, const std::string& path) const {
    UnitInfo::Check(checker, path);
    checker.Require(!unitPrefabs.empty(), path + ".unitPrefabs", "is empty");
    checker.Require(minGoldDrop <= maxGoldDrop, path + ".minGoldDrop", "is above maxGoldDrop");
}

// Throws rather than falling back to another rank's curve. `SOEnemyData::Check` reports a used
// rank without growth beforehand.
const EnemyGrowthConfig& UnitEnemy::Growth() const {
    if (const EnemyGrowthConfig* config = ScaleConfig().GetConfig(enemyUnitType)) return *config;
    throw std::out_of_range("there is no growth for " + NameOf(enemyUnitType));
}

}  // namespace tuskwatch
