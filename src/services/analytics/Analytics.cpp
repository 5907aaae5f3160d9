/*
 * Hands out the current report sink, held in a slot of `Runtime`, and makes one that writes to the
 * log when the slot is empty.
 */
#include "services/analytics/Analytics.h"

#include "engine/scene/Runtime.h"

namespace tuskwatch::Analytics {

namespace {

class LocalLogSink : public IAnalyticsSink {
public:
    void LevelStarted(int level) override { LogInfo("analytics: level {} started", level); }
    void LevelCompleted() override { LogInfo("analytics: level completed"); }
    void LevelFailed(std::string_view reason) override { LogInfo("analytics: level failed ({})", reason); }
};

std::unique_ptr<IAnalyticsSink>& Slot() {
    return Runtime::Local<std::unique_ptr<IAnalyticsSink>>();
}

}  // namespace

IAnalyticsSink& Sink() {
    if (!Slot()) SetSink(std::make_unique<LocalLogSink>());
    return *Slot();
}

// The earlier sink is destroyed here, so a reference from `Sink` must not be kept across this
// call.
void SetSink(std::unique_ptr<IAnalyticsSink> sink) {
    Slot() = std::move(sink);
}

}  // namespace tuskwatch::Analytics
