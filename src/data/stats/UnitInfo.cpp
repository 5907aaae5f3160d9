/*
 * Reads and checks the record that units share, and builds stat lists with a different health and
 * attack. Hp and Atk are found by position, the other stats by type.
 */
#include "data/stats/UnitInfo.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace tuskwatch {

void UnitInfo::Describe(Fields& fields) {
    fields("id", id);
    fields.Required("baseStatInfo", baseStatInfo);
    fields.Optional("prefabUnit", prefabUnit);
}

void UnitInfo::Check(Checker& checker, const std::string& path) const {
    using enum CharacterStatType;
    const std::vector<BaseStat>& stats = baseStatInfo.stats;
    const std::string field = path + ".baseStatInfo";
    // The size test comes first so that neither index can run past a short list. `BaseHp`,
    // `BaseAtk` and `StatsWith` count on this order.
    checker.Require(stats.size() > kAtk && stats[kHp].statType == Hp && stats[kAtk].statType == Atk, field,
                    "must begin with Hp and Atk");
    // These may stand anywhere in the list as far as this loop cares; a missing one fails just
    // like one at 0.
    for (const CharacterStatType type : {Hp, Atk, Range, AttackSpeed, MoveSpeed}) {
        const auto stat = std::ranges::find(stats, type, &BaseStat::statType);
        checker.Require(stat != stats.end() && stat->initValue > 0, field, "needs " + NameOf(type) + " above 0");
    }
}

// Works on a copy, so the authored stats stay as they are. Only the initial values change; the
// current ones follow once `Init` runs on the stats.
std::vector<BaseStat> UnitInfo::StatsWith(float hp, float atk) const {
    std::vector<BaseStat> stats = baseStatInfo.CloneBaseStat();
    stats.at(kHp).initValue = hp;
    stats.at(kAtk).initValue = atk;
    return stats;
}

}  // namespace tuskwatch
