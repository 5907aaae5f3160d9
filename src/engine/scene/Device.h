#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace tuskwatch {

enum class PlatformKind { Desktop, Android, IOS, Web, WindowsEditor, MacEditor };

/// How the device's language writes numbers.
struct NumberFormat {
    std::string decimalMark = ".";
    std::string groupMark = ",";
    std::string minusSign = "-";
};

/// All that a runtime knows of the world outside. The same device and the same input give the same game.
struct Device {
    Vec2Int screen{1080, 2160};  ///< pixels; screen points count from the bottom left
    int insetTop = 0;            ///< pixels under a notch or a system bar
    int insetBottom = 0;
    uint64_t seed = 1;
    std::chrono::sys_seconds startTime = std::chrono::sys_days{std::chrono::year{2027} / 1 / 4};
    std::chrono::seconds utcOffset{0};  ///< local time minus universal time
    NumberFormat numberFormat;
    PlatformKind platform = PlatformKind::Desktop;
    std::string home;  ///< folder of the save, the key, the download cache and the log
    std::string uniqueId;
    std::string version;
    std::string bundleId;

    Rect SafeArea() const { return {Vec2(0, insetBottom), Vec2(screen.x, screen.y - insetTop)}; }
};

}  // namespace tuskwatch
