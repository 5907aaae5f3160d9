#pragma once

#include <chrono>
#include <cstdint>

#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// The runtime's clocks, in seconds. Frame time is capped at `kMaxDelta` a frame; real time is not.
class Time {
public:
    static constexpr float kMaxDelta = 0.1f;
    static constexpr float kFixedDelta = 0.02f;

    static float Delta() { return Clocks()._delta; }
    static float RealDelta() { return Clocks()._realDelta; }
    /// Frame time since the runtime began.
    static double Now() { return Clocks()._now; }
    /// Real time since the runtime began, pauses included.
    static double RealNow() { return Clocks()._realNow; }
    /// Frames begun so far.
    static int64_t FrameCount() { return Clocks()._frame; }

    static std::chrono::sys_time<std::chrono::milliseconds> UtcNow();
    static std::chrono::local_time<std::chrono::milliseconds> LocalNow();

    /// Lets real time pass without a frame, as it does while the game is paused.
    static void SkipRealTime(double seconds) { Clocks()._realNow += seconds; }

private:
    friend class Runtime;
    static Time& Clocks() { return Runtime::Local<Time>(); }
    /// Returns how many fixed ticks fall into the new frame.
    int Advance(double realSeconds);

    float _delta = 0;
    float _realDelta = 0;
    double _now = 0;
    double _realNow = 0;
    int64_t _frame = 0;
    int64_t _fixedTicks = 0;
};

}  // namespace tuskwatch
