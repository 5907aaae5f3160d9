/*
 * Writes messages that pass a switch and a severity filter.
 */
#include "core/utils/WzLogger.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

bool WzLogger::IsCanShowLog(LogType type) const {
    // Relies on LogType listing severer kinds first. Exceptions skip the filter, but not the
    // switch.
    return _enableLog && (type == LogType::Exception || type <= _logFilter);
}

void WzLogger::Log(LogType type, std::string_view message) const {
    if (IsCanShowLog(type)) WriteLog(type, message);
}

void WzLogger::Describe(Fields& fields) {
    fields("logFilter", _logFilter);
    fields("enableLog", _enableLog);
}

}  // namespace tuskwatch
