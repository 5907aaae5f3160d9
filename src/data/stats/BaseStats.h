#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/stats/BaseStat.h"

namespace tuskwatch {

/// One character's stats, by type. A stat keeps its address from one life of the character to the next.
class BaseStats {
public:
    /// Takes these stats, each at its initial value. Raises `std::invalid_argument` on a type that comes twice.
    void Init(const std::vector<BaseStat>& stats);

    /// Raises when the character has no such stat.
    BaseStat& operator[](CharacterStatType type) { return _stats[static_cast<size_t>(type)].value(); }
    const BaseStat& operator[](CharacterStatType type) const { return _stats[static_cast<size_t>(type)].value(); }

private:
    std::array<std::optional<BaseStat>, static_cast<size_t>(CharacterStatType::Shield) + 1> _stats;
};

}  // namespace tuskwatch
