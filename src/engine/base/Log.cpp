/*
 * Sends a message to one place, asking whether a runtime exists before using it, so logging works
 * without one.
 */
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/scene/Runtime.h"

namespace tuskwatch {

void WriteLog(LogType type, std::string_view message) {
    if (Runtime::Exists() && Runtime::Current().GetLogSink()) return Runtime::Current().GetLogSink()(type, message);
    fmt::print(stderr, "{}: {}\n", NameOf(type), message);
}

}  // namespace tuskwatch
