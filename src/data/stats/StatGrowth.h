#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

class Fields;

/// What one level does: `AddSqrt` adds a share that grows with its root and `Multiply` multiplies. `Custom` adds the
/// base value, doubled every ten levels, but only to heroes. `AddLevel` does nothing.
TUSKWATCH_ENUM(GrowthPhaseType, AddSqrt, Multiply, AddLevel, Custom);

struct StatPhaseGrowth {
    GrowthPhaseType growthType = GrowthPhaseType::AddSqrt;
    float multiplier = 1;
    float baseSqrtScale = 0;
    bool useBaseStatInsteadOfPrev = true;  ///< `baseSqrtScale` is a share of the base value, or else a plain amount

    void Describe(Fields& fields);
};

/// How a value grows with the level, in three phases.
struct StatGrowth {
    enum class Side { Hero, Enemy };

    int threshold1 = 40;   ///< the last level of the early phase
    int threshold2 = 100;  ///< the last level of the mid phase
    StatPhaseGrowth earlyPhase;
    StatPhaseGrowth midPhase;
    StatPhaseGrowth latePhase;

    const StatPhaseGrowth& PhaseAt(int level) const;
    /// `base` after levels 1 to `level`, not rounded.
    float Grow(float base, int level, Side side) const;

    void Describe(Fields& fields);
};

}  // namespace tuskwatch
