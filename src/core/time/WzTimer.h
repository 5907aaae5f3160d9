#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

/// A count-down in steps of `WzTimerController::STEP_COUNTER`. Copies are the same timer, and it runs on without them.
class WzTimer {
public:
    /// Unless `isIgnorePauseTime`, the time that the game is put away counts too.
    explicit WzTimer(float timeDelay, bool isIgnorePauseTime = false);

    /// Each replaces an earlier callback of its kind. The step's is given the seconds left.
    WzTimer AddCompleteEvent(std::function<void()> callback) const;
    WzTimer AddCallbackForEveryStep(std::function<void(float)> callback) const;
    /// A running timer starts over; any other goes on from the time it has left.
    WzTimer StartTimer() const;
    /// Its completion does not run.
    void StopTimer() const;
    void ResetTimer() const { _state->timeLeft = _state->countTime; }

    int64_t ID() const { return _state->id; }
    float CountTime() const { return _state->countTime; }
    float TimeLeft() const { return _state->timeLeft; }
    bool IsIgnorePauseTime() const { return _state->isIgnorePauseTime; }
    bool IsRunEveryStep() const { return _state->isRunEveryStep; }
    bool Running() const { return _state->running; }
    bool operator==(const WzTimer&) const = default;

private:
    friend class WzTimerController;

    struct State {
        int64_t id = 0;
        float countTime = 0;
        float timeLeft = 0;
        bool isIgnorePauseTime = false;
        bool isRunEveryStep = false;
        bool running = false;
        int run = 0;  ///< rises at every start and stop, which tells a routine that a callback has ended its turn
        std::function<void(float)> onStep;
        std::function<void()> onComplete;
        RoutineHandle routine;
    };
    std::shared_ptr<State> _state;
};

/// Steps the running timers on the routine host, and charges them for the time that the game is put away.
class WzTimerController : public MonoSingleton<WzTimerController> {
public:
    static constexpr float STEP_COUNTER = 0.2f;  ///< seconds

    void AddTimer(const WzTimer& timer);
    void RemoveTimer(const WzTimer& timer) { std::erase(_timers, timer); }

    void Awake() override;

private:
    static Routine CountDown(WzTimer timer);
    void OnApplicationPause(bool paused);

    double _timeOnPause = 0;
    std::vector<WzTimer> _timers;
};

}  // namespace tuskwatch
