/*
 * Runs countdowns as coroutines that wake every STEP_COUNTER seconds and call back through state
 * shared by all copies of a timer. StartTimer hands the timer to the controller, which lists it
 * and launches CountDown; completion or StopTimer takes it off the list. The run number ties a
 * routine to its start, so a routine whose callback restarts or stops the timer ends without
 * touching the newer run.
 */
#include "core/time/WzTimer.h"

#include "core/Executors.h"
#include "engine/flow/Time.h"
#include "engine/platform/Application.h"

namespace tuskwatch {

WzTimer::WzTimer(float timeDelay, bool isIgnorePauseTime)
    : _state(std::make_shared<State>(State{.id = Runtime::Local<int64_t, WzTimer>()++,
                                           .countTime = timeDelay,
                                           .timeLeft = timeDelay,
                                           .isIgnorePauseTime = isIgnorePauseTime})) {}

WzTimer WzTimer::AddCompleteEvent(std::function<void()> callback) const {
    _state->onComplete = std::move(callback);
    return *this;
}

WzTimer WzTimer::AddCallbackForEveryStep(std::function<void(float)> callback) const {
    _state->onStep = std::move(callback);
    _state->isRunEveryStep = true;
    return *this;
}

WzTimer WzTimer::StartTimer() const {
    WzTimerController::Instance().AddTimer(*this);
    return *this;
}

void WzTimer::StopTimer() const {
    if (_state->routine) Executors::StopIEnumerator(_state->routine);
    _state->running = false;
    ++_state->run;
    WzTimerController::Instance().RemoveTimer(*this);
}

void WzTimerController::AddTimer(const WzTimer& timer) {
    WzTimer::State& state = *timer._state;
    // A listed timer has not finished, so it is reset and its old routine stopped. A finished one
    // is no longer listed and has no time left; it needs ResetTimer before it can count again.
    if (std::ranges::find(_timers, timer) == _timers.end()) {
        _timers.push_back(timer);
    } else {
        timer.ResetTimer();
        Executors::StopIEnumerator(state.routine);
    }
    const int run = ++state.run;
    const RoutineHandle routine = Executors::RunCoroutineWithReturn(CountDown(timer));
    // If a callback restarts the timer during the launch, the run has moved on and the newer
    // handle must stay.
    if (state.run == run) state.routine = routine;
}

// The by-value parameter keeps the state alive in the coroutine. With 0.5 s the time left goes
// 0.3, 0.1, about -0.1, so the last step may report a negative value.
Routine WzTimerController::CountDown(WzTimer timer) {
    WzTimer::State& state = *timer._state;
    const int run = state.run;
    while (state.timeLeft > 0) {
        state.running = true;
        co_await Seconds(STEP_COUNTER);
        state.timeLeft -= STEP_COUNTER;
        // The callback is copied because it may replace itself while it runs.
        if (const auto onStep = state.onStep; state.isRunEveryStep && onStep) onStep(state.timeLeft);
        if (state.run != run) co_return;
    }
    state.running = false;
    if (const auto onComplete = state.onComplete) onComplete();
    // The timer is still listed during onComplete, so a StartTimer there counts the full time
    // again. The run then differs and the timer must not be removed.
    if (state.run == run) Instance().RemoveTimer(timer);
}

void WzTimerController::Awake() {
    Application::OnPause().AddListener(this, &WzTimerController::OnApplicationPause);
}

void WzTimerController::OnApplicationPause(bool paused) {
    if (paused) {
        _timeOnPause = Time::RealNow();
        return;
    }
    const auto away = static_cast<float>(Time::RealNow() - _timeOnPause);
    for (const WzTimer& timer : _timers) {
        // Only the time is charged here; the countdown notices at its next step. With 10 s left,
        // 30 s away leaves -20.
        if (!timer._state->isIgnorePauseTime) timer._state->timeLeft -= away;
    }
}

}  // namespace tuskwatch
