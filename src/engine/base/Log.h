#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/Names.h"

namespace tuskwatch {

TUSKWATCH_ENUM(LogType, Error, Assert, Warning, Log, Exception);

inline bool IsFault(LogType type) {
    return type != LogType::Log && type != LogType::Warning;
}

/// Where log lines go. Tests and the lab fail on an `Error`, `Assert` or `Exception` that they did not expect.
using LogSink = std::function<void(LogType, std::string_view)>;

/// Writes to the current runtime's sink; to standard error when there is none.
void WriteLog(LogType type, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tuskwatch
