#pragma once

#include <string_view>

#include "core/singleton/MonoSingleton.h"
#include "engine/base/Log.h"

namespace tuskwatch {

/// A log that can be switched off and filtered by severity.
class WzLogger : public MonoSingleton<WzLogger> {
public:
    bool EnableLog() const { return _enableLog; }
    void SetEnableLog(bool enable) { _enableLog = enable; }
    /// The least severe kind that is written. Exceptions always pass.
    LogType LogFilter() const { return _logFilter; }
    void SetLogFilter(LogType filter) { _logFilter = filter; }

    bool IsCanShowLog(LogType type) const;
    void Log(LogType type, std::string_view message) const;

    // These compile to nothing unless the build defines USE_LOG.
    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void LogException(std::string_view message) { Write(LogType::Exception, message); }

    void Describe(Fields& fields) override;

private:
    static void Write([[maybe_unused]] LogType type, [[maybe_unused]] std::string_view message) {
#ifdef USE_LOG
        Instance().Log(type, message);
#endif
    }

    LogType _logFilter = LogType::Error;
    bool _enableLog = false;
};

}  // namespace tuskwatch
