#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Names.h"

namespace tuskwatch {

TUSKWATCH_ENUM(LoggerType, NoLog, Debug, Remote, All);

/// What an ad provider writes its messages to. Every logger that the game ships drops them.
class IAdsLogger {
public:
    virtual ~IAdsLogger() = default;
    virtual void Log(std::string_view message) = 0;
};

class NoLogger : public IAdsLogger {
public:
    void Log(std::string_view) override {}
};

class DebugLogger : public IAdsLogger {
public:
    void Log(std::string_view) override {}
};

class RemoteLogger : public IAdsLogger {
public:
    void Log(std::string_view) override {}
};

/// Passes each message to one logger of every other type.
class AllLogger : public IAdsLogger {
public:
    AllLogger();
    void Log(std::string_view message) override;

private:
    std::vector<std::shared_ptr<IAdsLogger>> _loggers;
};

namespace LoggerFactory {

std::shared_ptr<IAdsLogger> CreateLogger(LoggerType type);

}  // namespace LoggerFactory

}  // namespace tuskwatch
