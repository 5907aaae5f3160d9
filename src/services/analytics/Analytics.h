#pragma once

#include <memory>
#include <string_view>

namespace tuskwatch {

/// Where the game's reports go.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    /// `level` is the campaign position. The other two reports speak of the level started last.
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed(std::string_view reason) = 0;
};

namespace Analytics {

/// Unless another was set, reports go to the local log and nothing leaves the device.
IAnalyticsSink& Sink();
void SetSink(std::unique_ptr<IAnalyticsSink> sink);

}  // namespace Analytics

}  // namespace tuskwatch
