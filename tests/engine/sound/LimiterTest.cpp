/*
 * Sends tones through one limiter in turn, changing each buffer in place, and checks that a loud
 * mix is scaled with its shape and balance kept, and that the gain later returns to exactly 1.
 */
#include "engine/sound/Limiter.h"

#include <gtest/gtest.h>

namespace tuskwatch {
namespace {

constexpr int kRate = 8000;

/// A second of a tone that is twice as loud on the right.
std::vector<float> Tone(float peak) {
    std::vector<float> samples;
    for (int i = 0; i < kRate; ++i) {
        const float sample = peak * std::sin(0.3f * i);
        samples.insert(samples.end(), {sample / 2, sample});
    }
    return samples;
}

TEST(LimiterTest, TurnsALoudMixDownWithoutFlatteningItAndThenLeavesAQuietOneAlone) {
    Limiter limiter(kRate);
    std::vector<float> loud = Tone(5);
    limiter.Process(loud);
    EXPECT_LE(std::ranges::max(loud), Limiter::kCeiling + 1e-6f);
    const std::vector<float> fitted = Tone(Limiter::kCeiling);
    // Index 8000 is frame 4000, so the gain has half a second to settle first.
    for (size_t i = kRate; i < loud.size(); ++i) ASSERT_NEAR(loud[i], fitted[i], 0.02f) << i;

    // Gives the gain a second to rise again, so its output is not checked.
    std::vector<float> recovering = Tone(0.5f);
    limiter.Process(recovering);
    std::vector<float> quiet = Tone(0.5f);
    limiter.Process(quiet);
    EXPECT_EQ(quiet, Tone(0.5f));
}

}  // namespace
}  // namespace tuskwatch
