#include "engine/sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace tuskwatch {

namespace {

/// Long against a bass note's period, or the gain would follow the wave and distort it.
constexpr float kReleaseSeconds = 0.4f;

}  // namespace

Limiter::Limiter(int sampleRate) : _decay(std::exp(-1 / (kReleaseSeconds * sampleRate))) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        _level = std::max({kCeiling, _level * _decay, std::abs(samples[i]), std::abs(samples[i + 1])});
        const float gain = kCeiling / _level;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace tuskwatch
