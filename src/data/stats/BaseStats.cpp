/*
 * Files each listed stat in the slot of its type and leaves the slots of unlisted types empty.
 */
#include "data/stats/BaseStats.h"

#include <stdexcept>

namespace tuskwatch {

void BaseStats::Init(const std::vector<BaseStat>& stats) {
    _stats.fill(std::nullopt);
    for (const BaseStat& stat : stats) {
        std::optional<BaseStat>& slot = _stats.at(static_cast<size_t>(stat.statType));
        if (slot) throw std::invalid_argument("the stat " + NameOf(stat.statType) + " is listed twice");
        // Whatever current value the list holds gives way to the initial one.
        slot.emplace(stat).Init();
    }
}

}  // namespace tuskwatch
