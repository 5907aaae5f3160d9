#pragma once

#include <vector>

#include "battle/projectile/BaseProjectile.h"
#include "data/stats/BaseStat.h"

namespace tuskwatch {

/// Buffs and enrages the ally that it reaches.
class RageProjectile : public BaseProjectile {
public:
    std::vector<StatsAddVale> statsAddVales;

    void OnCollisionCharacter() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

}  // namespace tuskwatch
