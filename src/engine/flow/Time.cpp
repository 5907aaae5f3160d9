/*
 * Keeps a real clock and a capped frame clock, both moved by Advance; calendar time is the
 * device's start time plus the real clock.
 */
#include "engine/flow/Time.h"

#include <utility>

namespace tuskwatch {

std::chrono::sys_time<std::chrono::milliseconds> Time::UtcNow() {
    const auto elapsed = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(RealNow()));
    return Runtime::Current().GetDevice().startTime + elapsed;
}

std::chrono::local_time<std::chrono::milliseconds> Time::LocalNow() {
    return std::chrono::local_time<std::chrono::milliseconds>(UtcNow().time_since_epoch() +
                                                              Runtime::Current().GetDevice().utcOffset);
}

int Time::Advance(double realSeconds) {
    ++_frame;
    _realDelta = static_cast<float>(realSeconds);
    _delta = std::min(_realDelta, kMaxDelta);
    _realNow += realSeconds;
    _now += _delta;
    // Counts ticks from the total, so no remainder is lost: going from 0.05 to 0.09 raises `due`
    // from 2 to 4 and returns 2.
    const auto due = static_cast<int64_t>(_now / kFixedDelta);
    return static_cast<int>(due - std::exchange(_fixedTicks, due));
}

}  // namespace tuskwatch
