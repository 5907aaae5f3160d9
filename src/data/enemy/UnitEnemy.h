#pragma once

#include <vector>

#include "data/enemy/SOEnemyScaleConfig.h"
#include "data/stats/UnitInfo.h"

namespace tuskwatch {

class EnemyUnit;

/// One kind of enemy: its rank, its gold and its stats by level.
class UnitEnemy : public UnitInfo {
public:
    EnemyUnitType enemyUnitType = EnemyUnitType::Normal;
    int minGoldDrop = 0;
    int maxGoldDrop = 0;
    std::vector<Template<EnemyUnit>> unitPrefabs;

    /// Drawn anew at every call; both bounds are included.
    int GoldDrop() const;

    /// Grown by the level and multiplied for the map being played; not rounded.
    static float CalculateStat(float base, int level, const StatGrowth& growth);
    static const SOEnemyScaleConfig& ScaleConfig();
    float GetHp(int level) const;
    float GetAtk(int level) const;

    /// One of `unitPrefabs`, at random.
    Template<BaseCharacter> GetPrefabUnit() const override;
    bool IsUnitEnemy() const override { return true; }
    using UnitInfo::GetBaseStat;
    /// At that level, less what the player's lost battles take off.
    std::vector<BaseStat> GetBaseStat(int level) const override;

    void Describe(Fields& fields);
    void Check(Checker& checker, const std::string& path) const;

private:
    const EnemyGrowthConfig& Growth() const;
};

}  // namespace tuskwatch
