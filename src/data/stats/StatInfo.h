#pragma once

#include <vector>

#include "data/stats/BaseStat.h"

namespace tuskwatch {

struct Field;

/// An authored list of stats, written `{"Hp": 40, "Atk": 8, ...}`. A unit's has Hp first and Atk second.
struct StatInfo {
    std::vector<BaseStat> stats;

    StatInfo Clone() const { return *this; }
    std::vector<BaseStat> CloneBaseStat() const { return stats; }
    /// A character's stats, all 0.
    void GenerateDefaultStats();
    /// A weapon's stats, all 0.
    void GenerateWeapon();
};

void ReadField(const Field& field, StatInfo& target);

}  // namespace tuskwatch
