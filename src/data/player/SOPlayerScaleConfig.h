#pragma once

#include <vector>

#include "data/player/PlayerUnitType.h"
#include "data/stats/StatGrowth.h"
#include "engine/scene/DataAsset.h"

namespace tuskwatch {

struct PlayerGrowthConfig {
    PlayerUnitType playerUnitType = PlayerUnitType::Melee;
    StatGrowth hpGrowth;
    StatGrowth atkGrowth;
    StatGrowth costGrowth;

    void Describe(Fields& fields);
};

/// The heroes' growth curves.
class SOPlayerScaleConfig : public DataAsset {
public:
    std::vector<PlayerGrowthConfig> growthConfigs;

    /// Null for a type without an entry.
    const PlayerGrowthConfig* GetConfig(PlayerUnitType type) const;

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
