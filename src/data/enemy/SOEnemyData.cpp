/*
 * Picks the enemy set and the stat multiplier for the map being played, both from the map index in
 * `BattleStatus`. Lookups of sets go through `SetAt`, which wraps round the list, while the
 * multiplier follows a table and then a straight line.
 */
#include "data/enemy/SOEnemyData.h"

#include "data/BattleStatus.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

const SOEnemyUnitInfo& SOEnemyData::CurrentSoEnemyUnitInfo() const {
    return SetAt(BattleStatus::Current().map);
}

float SOEnemyData::StatsByLevelPlayer() const {
    const int map = BattleStatus::Current().map;
    const int listed = static_cast<int>(statsByLevelPlayer.size());
    // With 3 entries and a step of 0.5, maps 0 to 2 read the table, map 3 gives 1.5 and map 4
    // gives 2. The line starts from 1, not from the last entry.
    return map < listed ? statsByLevelPlayer.at(map)
                        : valuePerStatsByLevelPlayer * static_cast<float>(map - listed + 1) + 1;
}

void SOEnemyData::Describe(Fields& fields) {
    fields("soEnemyInfos", soEnemyInfos);
    fields("statsByLevelPlayer", statsByLevelPlayer);
    fields("scaleConfig", scaleConfig);
    fields("valuePerStatsByLevelPlayer", valuePerStatsByLevelPlayer);
    fields("maxReduceLevelWhenLose", maxReduceLevelWhenLose);
}

void SOEnemyData::Check(Checker& checker) const {
    checker.Require(!soEnemyInfos.empty(), "soEnemyInfos", "is empty");
    for (const EnemyUnitType rank : ValuesOf<EnemyUnitType>()) {
        const bool used = std::ranges::any_of(soEnemyInfos, [rank](const SOEnemyUnitInfo* set) {
            return std::ranges::count(set->unitEnemy, rank, &UnitEnemy::enemyUnitType) > 0;
        });
        // A rank that no set uses may lack growth; for a used one, `UnitEnemy` would throw when
        // asked for its stats.
        checker.Require(!used || scaleConfig->GetConfig(rank), "scaleConfig", "has no growth for " + NameOf(rank));
    }
}

const SOEnemyUnitInfo& SOEnemyData::SetAt(int index) const {
    // With 3 sets, index 4 gives set 1. The `max` avoids a division by zero, so an empty list
    // makes `at` throw `std::out_of_range` instead.
    return *soEnemyInfos.at(index % std::max<size_t>(soEnemyInfos.size(), 1));
}

}  // namespace tuskwatch
