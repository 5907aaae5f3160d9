/*
 * Runs coroutines across frames. Each wait writes a phase, an earliest frame and time and perhaps
 * a condition into the shared RoutineState, and the scheduler resumes the innermost coroutine in
 * that phase once they are met. Awaiting another routine moves `innermost` to the callee, and the
 * callee's end moves it back to the caller. Stopping only sets a flag while the routine's code is
 * on the stack; Execute frees the coroutine afterwards.
 */
#include "engine/flow/Routine.h"

#include <optional>

#include "engine/flow/Guard.h"
#include "engine/flow/RoutineScheduler.h"
#include "engine/flow/Time.h"

namespace tuskwatch {

/// A started routine and what it is waiting for.
struct RoutineState {
    std::optional<Routine> root;
    Routine::Coroutine innermost;
    Ref<const Entity> owner;
    bool stopped = false;
    bool executing = false;  ///< its frames are on the stack, so they cannot be freed yet

    Phase phase = Phase::Routines;
    int64_t earliestFrame = 0;
    double earliestTime = 0;
    double earliestRealTime = 0;
    std::function<bool()> condition;

    // Resets every limit, so that nothing from the previous wait lingers; callers then set the one
    // they need. Limits left at 0 pass in IsDue.
    RoutineState& WaitFor(Phase resumeIn, int frames) {
        phase = resumeIn;
        earliestFrame = Time::FrameCount() + frames;
        earliestTime = earliestRealTime = 0;
        condition = nullptr;
        return *this;
    }

    bool IsDue() const {
        // Frame times add up a hair short of a wait that they should just fill.
        constexpr double kSlack = 1e-5;
        return Time::FrameCount() >= earliestFrame && Time::Now() + kSlack >= earliestTime &&
               Time::RealNow() + kSlack >= earliestRealTime;
    }

    void Stop() {
        stopped = true;
        if (executing) return;
        condition = nullptr;
        root.reset();
    }

    /// Runs a piece of the routine's own code; an exception ends the routine.
    template <class Step>
    void Execute(Step step) {
        // Guarded swallows the exception, so only a step that reaches its end clears this.
        bool failed = true;
        executing = true;
        Guarded(owner, [&] {
            step();
            failed = false;
        });
        executing = false;
        // Makes up for a Stop that came while the step was running and could not free anything.
        if (failed || stopped) Stop();
    }
};

std::coroutine_handle<> Routine::Return::await_suspend(Coroutine finished) noexcept {
    promise_type& promise = finished.promise();
    // Without a caller this is the root, and control goes back to whoever resumed it. A stopped
    // routine must not run on in its caller either.
    if (!promise.caller || promise.state->stopped) return std::noop_coroutine();
    return promise.state->innermost = promise.caller;
}

std::coroutine_handle<> Routine::Call::await_suspend(Coroutine caller) noexcept {
    RoutineState* state = caller.promise().state;
    if (state->stopped) return std::noop_coroutine();
    // The callee is still suspended at its start. It needs the state before it runs, because its
    // own waits are written there.
    callee.promise().state = state;
    callee.promise().caller = caller;
    return state->innermost = callee;
}

// Raises the callee's error inside the caller, which can catch it like one from a plain call.
void Routine::Call::await_resume() const {
    if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    state->WaitFor(Phase::Routines, 1);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->WaitFor(Phase::EndOfFrame, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(FixedTick) {
    state->WaitFor(Phase::FixedTick, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    // Both limits must be met, so even a wait of 0 seconds lasts until the next frame.
    state->WaitFor(Phase::Routines, 1).earliestTime = Time::Now() + wait.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    state->WaitFor(Phase::Routines, 1).earliestRealTime = Time::RealNow() + wait.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) {
    state->WaitFor(Phase::Routines, 1).condition = wait.condition;
    return {};
}

bool RoutineHandle::IsRunning() const {
    return _state && !_state->stopped;
}

void RoutineHandle::Stop() const {
    // Held: freeing the routine may free this handle.
    if (const auto state = _state) state->Stop();
}

RoutineScheduler::RoutineScheduler() {
    for (const Phase phase : {Phase::FixedTick, Phase::Routines, Phase::EndOfFrame}) {
        Runtime::Current().On(phase, [this, phase] { ResumeDue(phase); });
    }
}

// Handles kept elsewhere share the states and may outlive the scheduler, so the coroutines are
// freed here.
RoutineScheduler::~RoutineScheduler() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
}

RoutineHandle RoutineScheduler::Add(Routine routine, const Entity& owner) {
    RoutineHandle handle;
    handle._state = std::make_shared<RoutineState>();
    RoutineState& state = *handle._state;
    state.owner = &owner;
    state.innermost = routine._coroutine;
    // Must be set before the first resume. Moving the routine into `root` below moves only its
    // handle, so `innermost` stays valid.
    state.innermost.promise().state = &state;
    state.root.emplace(std::move(routine));
    _routines.push_back(handle);
    return handle;
}

void RoutineScheduler::Resume(const RoutineHandle& handle) {
    // The handle may sit in `_routines`, which can reallocate when the step starts another
    // routine; the state itself does not move.
    RoutineState& state = *handle._state;
    state.Execute([&state] {
        // Tested inside Execute, so a condition that throws ends the routine. It may also stop the
        // routine, which must then not be resumed.
        if (state.condition && (!state.condition() || state.stopped)) return;
        state.innermost.resume();
        const Routine::Coroutine root = state.root->_coroutine;
        if (!root.done()) return;
        state.stopped = true;
        if (root.promise().error) std::rethrow_exception(root.promise().error);
    });
}

size_t RoutineScheduler::LiveCount() const {
    return std::ranges::count_if(_routines, &RoutineHandle::IsRunning);
}

void RoutineScheduler::ResumeDue(Phase phase) {
    // The count is taken first, so routines added during the pass wait for a later one.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        const RoutineState& state = *_routines[i]._state;
        if (!state.stopped && state.phase == phase && state.IsDue()) Resume(_routines[i]);
    }
    if (phase == Phase::EndOfFrame) std::erase_if(_routines, std::not_fn(&RoutineHandle::IsRunning));
}

}  // namespace tuskwatch
