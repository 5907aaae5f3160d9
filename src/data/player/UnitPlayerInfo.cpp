/*
 * Works out a hero's health, attack and upgrade price from base values, level and growth curve,
 * and keeps its level and unlock flag in the local storage. `Current` computes the three values
 * for the saved level once and caches them until `UpgradeLevel` clears the cache. The curves and
 * the tier length come from the `SOPlayerData` singleton, which must be available before stats or
 * tiers are asked for.
 */
#include "data/player/UnitPlayerInfo.h"

#include <cmath>

#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

float UnitPlayerInfo::CalculateStat(float base, int level, const StatGrowth& growth) {
    // Level 0 gives the base exactly as configured; above it, a grown value of 10.2 becomes 11.
    return level == 0 ? base : std::ceil(growth.Grow(base, level, StatGrowth::Side::Hero));
}

const SOPlayerScaleConfig& UnitPlayerInfo::ScaleConfig() {
    return *SOPlayerData::Instance()->scaleConfig;
}

float UnitPlayerInfo::GetHp(int level) const {
    return CalculateStat(BaseHp(), level, Growth().hpGrowth);
}

float UnitPlayerInfo::GetAtk(int level) const {
    return CalculateStat(BaseAtk(), level, Growth().atkGrowth);
}

float UnitPlayerInfo::GetCost(int level) const {
    return CalculateStat(static_cast<float>(costUpgrade), level, Growth().costGrowth);
}

int UnitPlayerInfo::CurrentLevel() const {
    // `levelStart` serves until the first upgrade stores a level.
    return LocalStorageUtils::GetInt(KeyUpgrade(), levelStart);
}

void UnitPlayerInfo::UpgradeLevel() {
    LocalStorageUtils::SetInt(KeyUpgrade(), CurrentLevel() + 1);
    // Without this, the current stats and price would remain those of the old level.
    _current.reset();
}

int UnitPlayerInfo::Tier() const {
    const int levelsPerTier = SOPlayerData::Instance()->levelPerUpgrade;
    // With 5 levels in a tier, levels 0 to 4 are tier 0 and level 12 is tier 2. The test for 0
    // avoids a division by zero.
    return levelsPerTier == 0 ? 0 : CurrentLevel() / levelsPerTier;
}

bool UnitPlayerInfo::IsUnlock() const {
    if (LocalStorageUtils::GetBoolean(KeyUnlock())) return true;
    const PlayerProgressData& progress = PlayerModel::ProgressData();
    const bool reached = IsReachedAt(progress.CurrentLevel, progress.CurrentMission);
    // The flag makes the unlock last. A hero of map 1, mission 2 is reached there but not at map
    // 2, mission 0, where `IsReachedAt` is false again.
    if (reached) Unlock();
    return reached;
}

void UnitPlayerInfo::Unlock() const {
    LocalStorageUtils::SetBoolean(KeyUnlock(), true);
}

std::string UnitPlayerInfo::KeyUpgrade() const {
    // The enum names are part of the key, so renaming a value would lose the saved level.
    return fmt::format("normal_up_{}_{}", NameOf(playerUnitType), NameOf(playerThemeUnitType));
}

std::string UnitPlayerInfo::KeyUnlock() const {
    return fmt::format("normal_unlock_{}_{}", NameOf(playerUnitType), NameOf(playerThemeUnitType));
}

void UnitPlayerInfo::Describe(Fields& fields) {
    UnitInfo::Describe(fields);
    fields.Required("playerUnitType", playerUnitType);
    fields("playerThemeUnitType", playerThemeUnitType);
    fields("prefabUnits", prefabUnits);
    fields("levelStart", levelStart);
    fields("levelUnlock", levelUnlock);
    fields("missionUnlock", missionUnlock);
    fields("baseCostUnlock", baseCostUnlock);
    fields.Required("costUpgrade", costUpgrade);
}

const UnitPlayerInfo::Values& UnitPlayerInfo::Current() const {
    if (!_current) {
        const int level = CurrentLevel();
        _current = Values{GetHp(level), GetAtk(level), GetCost(level)};
    }
    return *_current;
}

const PlayerGrowthConfig& UnitPlayerInfo::Growth() const {
    // Returns a reference into the shared config, or throws when the soldier kind has no entry.
    if (const PlayerGrowthConfig* config = ScaleConfig().GetConfig(playerUnitType)) return *config;
    throw std::out_of_range("there is no growth for " + NameOf(playerUnitType));
}

}  // namespace tuskwatch
