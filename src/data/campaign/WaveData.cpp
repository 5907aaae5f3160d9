/*
 * Reads wave records from the campaign data, works out enemy levels for the battle in progress,
 * and checks a wave against the enemy sets. A request for a level goes from `ScaleEnemyData`,
 * which picks a recipe by rank, to `RecipeScaleEnemy`, which reads the map and wave from
 * `BattleStatus` at each call, so one record can give different levels as the battle moves on. The
 * check looks up ids in every set of `SOEnemyData`, because the set in use depends on the map and
 * not on the wave.
 */
#include "data/campaign/WaveData.h"

#include "data/BattleStatus.h"
#include "data/enemy/SOEnemyData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

// Reports each set that lacks `id`, so one bad id can give several messages. When the enemy data
// does not load there is nothing to compare with, and the id passes unreported. The sets must have
// been through `OnLoaded`, which fills the map that `UnitInfos` returns.
void RequireInEverySet(Checker& checker, int id, const std::string& field) {
    const SOEnemyData* enemies = AddressableDataHolder::LoadForCheck<SOEnemyData>();
    if (!enemies) return;
    for (const SOEnemyUnitInfo* set : enemies->soEnemyInfos) {
        checker.Require(set->UnitInfos().contains(id), field,
                        fmt::format("asks for enemy {}, which {} lacks", id, set->ContentKey()));
    }
}

}  // namespace

void EnemySpawnInfo::Describe(Fields& fields) {
    fields("enemyType", enemyType);
    fields("spawnTime", spawnTime);
    fields.Required("amount", amount);
}

void RateEnemy::Describe(Fields& fields) {
    fields.Required("idEnemy", idEnemy);
    fields.Required("rate", rate);
}

void RateEnemyByWave::Describe(Fields& fields) {
    fields("rateEnemies", rateEnemies);
}

int RecipeScaleEnemy::LevelEnemy() const {
    const BattleStatus battle = BattleStatus::Current();
    // On map 2, wave 3, with a value of 4, the level is 5 for LevelAndWave, 6 for LevelAndValue, 4
    // for ConstantValue and 2 for OnlyLevel, which takes the default branch.
    switch (recipeScaleEnemyType) {
        case RecipeScaleEnemyType::LevelAndWave: return battle.map + battle.wave;
        case RecipeScaleEnemyType::LevelAndValue: return battle.map + valueWithLevel;
        case RecipeScaleEnemyType::ConstantValue: return valueWithLevel;
        default: return battle.map;
    }
}

void RecipeScaleEnemy::Describe(Fields& fields) {
    fields("enemyType", enemyType);
    fields("recipeScaleEnemyType", recipeScaleEnemyType);
    fields("valueWithLevel", valueWithLevel);
}

const RecipeScaleEnemy& ScaleEnemyData::GetRecipeScaleEnemy(EnemyUnitType enemyType) const {
    // The result refers to a member of this record, so it must not outlive it.
    if (enemyType == EnemyUnitType::Boss) return enemyBoss;
    return enemyType == EnemyUnitType::Elite ? enemyElite : enemyNormal;
}

void ScaleEnemyData::Describe(Fields& fields) {
    fields("enemyNormal", enemyNormal);
    fields("enemyElite", enemyElite);
    fields("enemyBoss", enemyBoss);
}

int WaveData::TotalAmountEnemy() const {
    int total = 0;
    for (const EnemySpawnInfo& group : enemySpawns) total += group.amount;
    return total;
}

void WaveData::Describe(Fields& fields) {
    fields.Required("waveIndex", waveIndex);
    fields("enemySpawns", enemySpawns);
    fields("rateEnemyByWave", rateEnemyByWave);
    fields("scaleEnemyData", scaleEnemyData);
}

void WaveData::Check(Checker& checker, const std::string& path) const {
    const std::string rates = path + ".rateEnemyByWave.rateEnemies";
    checker.Require(!enemySpawns.empty(), path + ".enemySpawns", "is empty, so the wave would never end");
    for (size_t i = 0; i < enemySpawns.size(); ++i) {
        const std::string group = fmt::format("{}.enemySpawns[{}]", path, i);
        const EnemyUnitType rank = enemySpawns[i].enemyType;
        checker.Require(enemySpawns[i].amount > 0, group + ".amount", "must be above 0");
        // Elite and Boss groups carry no id of their own, so the fixed ids stand in for one and
        // must exist in each set.
        if (rank == EnemyUnitType::Elite) RequireInEverySet(checker, kEliteEnemyId, group + ".enemyType");
        if (rank == EnemyUnitType::Boss) RequireInEverySet(checker, kBossEnemyId, group + ".enemyType");
    }
    // Only Normal groups draw from the rates: a wave of one Boss may leave them empty.
    const bool draws = std::ranges::count(enemySpawns, EnemyUnitType::Normal, &EnemySpawnInfo::enemyType) > 0;
    checker.Require(!draws || !rateEnemyByWave.rateEnemies.empty(), rates,
                    "is empty, but a Normal group draws from it");
    // Listed ids are checked even when no Normal group draws from them.
    for (const RateEnemy& share : rateEnemyByWave.rateEnemies) RequireInEverySet(checker, share.idEnemy, rates);
}

}  // namespace tuskwatch
