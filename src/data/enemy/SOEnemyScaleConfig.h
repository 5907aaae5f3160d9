#pragma once

#include <vector>

#include "data/enemy/EnemyUnitType.h"
#include "data/stats/StatGrowth.h"
#include "engine/scene/DataAsset.h"

namespace tuskwatch {

struct EnemyGrowthConfig {
    EnemyUnitType enemyType = EnemyUnitType::Normal;
    StatGrowth hpGrowth;
    StatGrowth atkGrowth;

    void Describe(Fields& fields);
};

/// The enemies' growth curves.
class SOEnemyScaleConfig : public DataAsset {
public:
    std::vector<EnemyGrowthConfig> growthConfigs;

    /// Null for a rank without an entry.
    const EnemyGrowthConfig* GetConfig(EnemyUnitType type) const;

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
