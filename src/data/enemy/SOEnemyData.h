#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton/ScriptableObjectSingleton.h"
#include "data/enemy/SOEnemyUnitInfo.h"

namespace tuskwatch {

/// The enemy sets, which repeat over the maps, and how enemies get stronger.
class SOEnemyData : public ScriptableObjectSingleton<SOEnemyData> {
public:
    std::vector<const SOEnemyUnitInfo*> soEnemyInfos;
    std::vector<float> statsByLevelPlayer;  ///< stat multiplier, by map
    const SOEnemyScaleConfig* scaleConfig = nullptr;
    float valuePerStatsByLevelPlayer = 0;  ///< past the table the multiplier is 1 and this much for each map
    int maxReduceLevelWhenLose = 0;

    /// The set, its records and the stat multiplier of the map being played.
    const SOEnemyUnitInfo& CurrentSoEnemyUnitInfo() const;
    const std::map<int, const UnitEnemy*>& UnitInfos() const { return CurrentSoEnemyUnitInfo().UnitInfos(); }
    float StatsByLevelPlayer() const;

    const std::string& GetNameMap(int index) const { return SetAt(index).nameMap; }
    const ResBackGroup& GetIconMap(int index) const { return SetAt(index).resBackGroup; }
    int MaxReduceLevelWhenLose() const { return maxReduceLevelWhenLose; }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    const SOEnemyUnitInfo& SetAt(int index) const;
};

}  // namespace tuskwatch
