/*
 * Start applies the frame rate and keep-awake settings once, and Update then keeps a running
 * average of the frame time and draws it as a label in each frame.
 */
#include "core/components/FPS_Counter.h"

#include "core/text/NumberText.h"
#include "engine/canvas/DebugLabel.h"
#include "engine/flow/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kLabelPercentOfHeight = 3;
constexpr Color kLabelColor{0, 1, 0, 1};

}  // namespace

void FPS_Counter::Describe(Fields& fields) {
    fields("isUseFRR", isUseFRR);
    fields("isShowFPS", isShowFPS);
    fields("isRequestDontSleep", isRequestDontSleep);
    fields("frameRateTarget", frameRateTarget);
}

void FPS_Counter::Start() {
    if (isUseFRR) Application::Get().SetTargetFrameRate(frameRateTarget);
    if (isRequestDontSleep) Application::Get().SetKeepAwake(true);
}

void FPS_Counter::Update() {
    if (!isShowFPS) return;
    // Moves a tenth of the way to the newest frame time. From 0, frames of 0.02 s give 0.002, then
    // 0.0038, so the reading needs some frames to settle.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    // Guards the division by deltaTime below.
    if (deltaTime <= 0) return;
    const int size = Runtime::Current().GetDevice().screen.y * kLabelPercentOfHeight / 100;
    ShowDebugLabel(
        fmt::format("{} ms ({} fps)", NumberText::Fixed(deltaTime * 1000, 1), NumberText::Fixed(1 / deltaTime, 0)),
        static_cast<float>(size), kLabelColor);
}

}  // namespace tuskwatch
