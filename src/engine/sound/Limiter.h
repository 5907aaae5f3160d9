#pragma once

#include <span>

namespace tuskwatch {

/// Turns a stereo mix down at once where it would clip, and slowly up again. A quieter mix passes unchanged.
class Limiter {
public:
    /// -1 dBFS: resampling for the device may overshoot a little.
    static constexpr float kCeiling = 0.89f;

    explicit Limiter(int sampleRate);

    /// Left and right samples in turn.
    void Process(std::span<float> samples);

private:
    float _decay;             ///< of the level, per sample
    float _level = kCeiling;  ///< the recent peak, and never below the ceiling
};

}  // namespace tuskwatch
