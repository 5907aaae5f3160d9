/*
 * Reads the growth curves and finds them by rank with a linear search, which `UnitEnemy` repeats
 * for each stat it computes.
 */
#include "data/enemy/SOEnemyScaleConfig.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace tuskwatch {

void EnemyGrowthConfig::Describe(Fields& fields) {
    fields.Required("enemyType", enemyType);
    fields.Required("hpGrowth", hpGrowth);
    fields.Required("atkGrowth", atkGrowth);
}

const EnemyGrowthConfig* SOEnemyScaleConfig::GetConfig(EnemyUnitType type) const {
    // The first entry wins if a rank is listed twice. The pointer leads into `growthConfigs` and
    // holds only while that vector is unchanged.
    const auto found = std::ranges::find(growthConfigs, type, &EnemyGrowthConfig::enemyType);
    return found == growthConfigs.end() ? nullptr : &*found;
}

void SOEnemyScaleConfig::Describe(Fields& fields) {
    fields("growthConfigs", growthConfigs);
}

}  // namespace tuskwatch
