/*
 * Works out a value for a level by replaying the levels one at a time, each under the phase it
 * falls in.
 */
#include "data/stats/StatGrowth.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace tuskwatch {

void StatPhaseGrowth::Describe(Fields& fields) {
    fields.Required("growthType", growthType);
    fields("multiplier", multiplier);
    fields("baseSqrtScale", baseSqrtScale);
    fields("useBaseStatInsteadOfPrev", useBaseStatInsteadOfPrev);
}

// With the default thresholds, level 40 is early, 41 and 100 are mid and 101 is late.
const StatPhaseGrowth& StatGrowth::PhaseAt(int level) const {
    if (level <= threshold1) return earlyPhase;
    return level > threshold2 ? latePhase : midPhase;
}

float StatGrowth::Grow(float base, int level, Side side) const {
    float value = base;
    // A level of 0 or less runs no step and returns `base` unchanged.
    for (int step = 1; step <= level; ++step) {
        const StatPhaseGrowth& phase = PhaseAt(step);
        switch (phase.growthType) {
            case GrowthPhaseType::AddSqrt:
                // With base 100 and a scale of 0.1, steps 1 and 4 add 10 and 20; as a plain amount
                // they add 0.1 and 0.2.
                value += std::sqrt(static_cast<float>(step)) * (phase.useBaseStatInsteadOfPrev ? base : 1) *
                         phase.baseSqrtScale;
                break;
            // Compounds on the value so far, including what earlier phases added.
            case GrowthPhaseType::Multiply: value *= phase.multiplier; break;
            case GrowthPhaseType::Custom:
                // The whole-number division sets the pace: with base 5, steps 1 to 9 add 5 each,
                // steps 10 to 19 add 10 each and step 20 adds 20.
                if (side == Side::Hero) value += std::ldexp(base, step / 10);
                break;
            case GrowthPhaseType::AddLevel: break;
        }
    }
    return value;
}

void StatGrowth::Describe(Fields& fields) {
    fields("threshold1", threshold1);
    fields("threshold2", threshold2);
    fields.Required("earlyPhase", earlyPhase);
    fields.Required("midPhase", midPhase);
    fields.Required("latePhase", latePhase);
}

}  // namespace tuskwatch
