/*
 * Produces repeatable random numbers from one 64-bit state, with a separate stream for rules and
 * for looks.
 */
#include "engine/base/Random.h"

#include "engine/scene/Runtime.h"

namespace tuskwatch {
namespace {

template <uint64_t kStream>
struct SeededRandom : Random {
    // One step of a throwaway generator scrambles device seed and stream number into the starting
    // state.
    SeededRandom() : Random(Random(Runtime::Current().GetDevice().seed ^ kStream).Next()) {}
};

}  // namespace

Random& Random::Shared() {
    return Runtime::Local<SeededRandom<0>>();
}

Random& Random::Cosmetic() {
    return Runtime::Local<SeededRandom<0x5eed'0f'100c5>>();
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Unit() {
    // 24 bits fit a float exactly, and dividing by the largest makes 1 reachable.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest;
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = DirectionOf(Range(0.0f, 360.0f));
    // The root spreads points evenly over the area instead of crowding the centre.
    return direction * std::sqrt(Unit());
}

}  // namespace tuskwatch
