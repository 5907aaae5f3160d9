/*
 * Creates ad loggers by type; `AllLogger` builds its own set through the same factory.
 */
#include "services/ads/AdsLoggers.h"

#include <stdexcept>

namespace tuskwatch {

AllLogger::AllLogger() {
    for (const LoggerType type : ValuesOf<LoggerType>()) {
        // Leaving out `All` is essential: the factory would build another `AllLogger` in this
        // constructor, and so on without end.
        if (type != LoggerType::All) _loggers.push_back(LoggerFactory::CreateLogger(type));
    }
}

void AllLogger::Log(std::string_view message) {
    for (const auto& logger : _loggers) logger->Log(message);
}

std::shared_ptr<IAdsLogger> LoggerFactory::CreateLogger(LoggerType type) {
    switch (type) {
        case LoggerType::NoLog: return std::make_shared<NoLogger>();
        case LoggerType::Debug: return std::make_shared<DebugLogger>();
        case LoggerType::Remote: return std::make_shared<RemoteLogger>();
        case LoggerType::All: return std::make_shared<AllLogger>();
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("type");
}

}  // namespace tuskwatch
