/*
 * Fills stat lists, either with the fixed sets for characters and weapons or from an authored
 * object whose member names are stat types.
 */
#include "data/stats/StatInfo.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

using enum CharacterStatType;

void StatInfo::GenerateDefaultStats() {
    stats = {{Hp}, {Atk}, {Range}, {AttackSpeed}, {MoveSpeed}, {Shield}};
}

void StatInfo::GenerateWeapon() {
    stats = {{ProjectileSpeed}, {DmgHit}, {HitCount}};
}

void ReadField(const Field& field, StatInfo& target) {
    if (!field.value.IsObject()) field.Fail("must be an object");
    // The record replaces what the target held; without this a second read would list its stats
    // twice.
    target.stats.clear();
    for (const auto& [name, value] : field.value.AsObject()) {
        const Field member = field.Member(name, value);
        const std::optional<CharacterStatType> type = ParseEnum<CharacterStatType>(name);
        if (!type) member.Fail("is not a stat");
        BaseStat& stat = target.stats.emplace_back(BaseStat{*type});
        ReadField(member, stat.initValue);
        // The object gives one number per stat, so the current value is set from it here.
        stat.Init();
    }
}

}  // namespace tuskwatch
