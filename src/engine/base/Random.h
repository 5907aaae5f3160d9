#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace tuskwatch {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The generator of the game's rules, seeded by the runtime.
    static Random& Shared();
    /// A second one for what is only seen (particles, shakes), so that a change of looks never changes an outcome.
    static Random& Cosmetic();

    uint64_t Next();
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    /// From 0 to 1, both included.
    float Unit();
    Vec2 InsideUnitCircle();

private:
    uint64_t _state;
};

}  // namespace tuskwatch
