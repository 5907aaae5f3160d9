#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace tuskwatch {

class Driver;

/// What the current runtime keeps alive: a leak shows as a count that grows with every battle.
struct Census {
    size_t objects = 0;  ///< pooled and hidden ones included
    size_t shown = 0;    ///< objects that are active in the tree
    size_t listeners = 0;
    size_t tweens = 0;
    size_t routines = 0;
    size_t heapKb = 0;  ///< what the allocator has handed out and not had back

    static Census Take();
    Value ToValue() const;
};

/// Why the counts taken after each of a row of battles show a leak, if they do: the objects or the memory growing
/// nearly as much over the second half of the row as over the first, or another count topping the first half's.
std::optional<std::string> GrowthIn(const std::vector<Census>& afterEachBattle);

/// Plays that many battles from wherever the game is, each to its result and past it, and returns the counts after
/// each once the home screen has settled.
std::vector<Census> PlayBattlesCounting(const Driver& player, int battles,
                                        const std::function<void(const Census&)>& each);

/// The same, printing the counts after each battle as a JSON line. Raises `LabFailure` when they show a leak.
void PlayBattlesWithoutGrowth(const Driver& player, int battles, std::ostream& output);

}  // namespace tuskwatch
