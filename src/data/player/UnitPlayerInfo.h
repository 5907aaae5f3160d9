#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/player/SOPlayerScaleConfig.h"
#include "data/stats/UnitInfo.h"

namespace tuskwatch {

/// A hero's soldier: its stats and prices by level, and its saved level and unlock flag.
class UnitPlayerInfo : public UnitInfo {
public:
    /// The soldier kind, which keys the hero; not the Normal or Special of `SOUnitPlayerHexa::playerUnitType`.
    PlayerUnitType playerUnitType = PlayerUnitType::Melee;
    PlayerThemeUnitType playerThemeUnitType = PlayerThemeUnitType::One;
    std::vector<Template<BaseCharacter>> prefabUnits;  ///< by evolution tier
    int levelStart = 0;
    int levelUnlock = 0;     ///< the map...
    int missionUnlock = 0;   ///< ...and the mission at which the hero unlocks by itself
    int baseCostUnlock = 0;  ///< diamonds to unlock it earlier
    int costUpgrade = 0;     ///< diamonds of the first upgrade

    /// From level 1 on it is rounded up to a whole number.
    static float CalculateStat(float base, int level, const StatGrowth& growth);
    static const SOPlayerScaleConfig& ScaleConfig();
    float GetHp(int level) const;
    float GetAtk(int level) const;
    /// The diamonds of the upgrade from `level` to the next.
    float GetCost(int level) const;

    /// From 0.
    int CurrentLevel() const;
    float CurrentHp() const { return Current().hp; }
    float CurrentAtk() const { return Current().atk; }
    float CostUpgrade() const { return Current().cost; }
    void UpgradeLevel();

    int Tier() const;
    /// The entry of a per-tier list, `ahead` tiers on; the last entry serves every later tier.
    template <class T>
    const T& ForTier(const std::vector<T>& list, int ahead = 0) const {
        return list.at(std::min<size_t>(std::max(Tier() + ahead, 0), list.size() - 1));
    }

    /// Saves the flag once the campaign has come far enough.
    bool IsUnlock() const;
    /// The campaign has come far enough at that map and mission, each compared on its own: a hero of mission 2 waits
    /// for mission 2 of every map.
    bool IsReachedAt(int map, int mission) const { return map >= levelUnlock && mission >= missionUnlock; }
    void Unlock() const;
    int BaseCostUnlock() const { return baseCostUnlock; }

    std::string KeyUpgrade() const;
    std::string KeyUnlock() const;

    Template<BaseCharacter> GetPrefabUnit() const override { return ForTier(prefabUnits); }
    bool IsPlayer() const override { return true; }
    using UnitInfo::GetBaseStat;
    /// At the saved level.
    std::vector<BaseStat> GetBaseStat() const override { return StatsWith(CurrentHp(), CurrentAtk()); }

    void Describe(Fields& fields);

private:
    struct Values {
        float hp;
        float atk;
        float cost;
    };

    const Values& Current() const;
    const PlayerGrowthConfig& Growth() const;

    mutable std::optional<Values> _current;  ///< at the saved level
};

}  // namespace tuskwatch
