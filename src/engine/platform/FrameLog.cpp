/*
 * Collects frame times, logs a slow frame at once, and after every 600 frames logs a summary and
 * starts afresh.
 */
#include "engine/platform/FrameLog.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace tuskwatch {
namespace {

constexpr double kFramePeriod = 1.0 / 60;

double Milliseconds(double seconds) {
    // Rounds to a tenth: 0.01667 seconds become 166.7, then 167, then 16.7 ms.
    return std::round(seconds * 1e4) / 10;
}

}  // namespace

void FrameLog::Add(double taken, const std::function<std::string()>& where) {
    // Above 2/60 of a second, about 33.3 ms. The callback is called only here, so it costs nothing
    // on other frames.
    if (taken > kStallFrames * kFramePeriod)
        LogInfo("Slow frame: {} ms{}", Milliseconds(taken), where ? fmt::format(" ({})", where()) : "");
    _taken.push_back(taken);
    if (static_cast<int>(_taken.size()) < kFramesASummary) return;
    LogInfo("{}", Summary());
    _taken.clear();
}

std::string FrameLog::Summary() const {
    if (_taken.empty()) return {};
    std::vector<double> sorted = _taken;
    std::ranges::sort(sorted);
    // Picks the value at that share of the sorted list, rounding the index down: of 600 frames,
    // 0.99 gives index 593. The list must not be empty.
    const auto share = [&](double part) { return sorted[static_cast<size_t>(part * (sorted.size() - 1))]; };
    const auto late = std::ranges::count_if(sorted, [](double taken) { return taken > kFramePeriod; });
    return fmt::format("Frames: {}, taking {} ms in the middle, {} ms at the 99th hundredth and {} ms at most; {} late",
                       sorted.size(), Milliseconds(share(0.5)), Milliseconds(share(0.99)), Milliseconds(sorted.back()),
                       late);
}

}  // namespace tuskwatch
