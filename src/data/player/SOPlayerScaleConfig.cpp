/*
 * Holds a growth entry for each listed soldier kind and finds it by a linear search.
 */
#include "data/player/SOPlayerScaleConfig.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace tuskwatch {

void PlayerGrowthConfig::Describe(Fields& fields) {
    fields.Required("playerUnitType", playerUnitType);
    fields.Required("hpGrowth", hpGrowth);
    fields.Required("atkGrowth", atkGrowth);
    fields.Required("costGrowth", costGrowth);
}

// The first matching entry wins. The pointer goes into `growthConfigs`, so it is valid only while
// that vector is not changed.
const PlayerGrowthConfig* SOPlayerScaleConfig::GetConfig(PlayerUnitType type) const {
    const auto found = std::ranges::find(growthConfigs, type, &PlayerGrowthConfig::playerUnitType);
    return found == growthConfigs.end() ? nullptr : &*found;
}

void SOPlayerScaleConfig::Describe(Fields& fields) {
    fields("growthConfigs", growthConfigs);
}

}  // namespace tuskwatch
