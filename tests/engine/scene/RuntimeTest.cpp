/*
 * Makes one phase slow and checks from both sides that its time is booked there and not counted
 * twice.
 */
#include "support/RuntimeTest.h"

#include <chrono>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

namespace tuskwatch {
namespace {

using PhaseTimeTest = RuntimeTest;

TEST_F(PhaseTimeTest, ASlowStepIsCreditedToItsOwnPhase) {
    static constexpr std::chrono::milliseconds kNap{5};
    // sleep_for may take longer than asked but not less, so the nap is a lower bound.
    runtime->On(Phase::Tweens, [] { std::this_thread::sleep_for(kNap); });
    const auto began = std::chrono::steady_clock::now();
    Frames();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const auto& phases = runtime->PhaseSeconds();
    const double nap = std::chrono::duration<double>(kNap).count();
    EXPECT_GE(phases[static_cast<size_t>(Phase::Tweens)], nap);
    // The phases lie within the measured span, so their sum cannot exceed it.
    EXPECT_LE(std::accumulate(phases.begin(), phases.end(), 0.0), took);
}

}  // namespace
}  // namespace tuskwatch
