#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tuskwatch {

// What a routine can wait for. Each wait ends in a later frame at the earliest, except `EndOfFrame`.

struct NextFrame {};

/// The end of the current frame, after it has been drawn.
struct EndOfFrame {};

/// The next tick of the fixed time step.
struct FixedTick {};

/// Frame time.
struct Seconds {
    constexpr explicit Seconds(float seconds) : value(seconds) {}
    float value;
};

/// Real time.
struct RealSeconds {
    constexpr explicit RealSeconds(float seconds) : value(seconds) {}
    float value;
};

/// A condition, tested once a frame from the next frame on.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// Anything else that can be waited for says when it is done: a tween, a load.
template <class T>
concept Completes = requires(const T& work) {
    { work.IsDone() } -> std::same_as<bool>;
};

struct RoutineState;

/// A procedure that pauses and resumes across frames. `Component::StartRoutine` runs it up to its first wait;
/// `co_await` on another routine runs that one to its end in place.
/// A coroutine takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Leaves a finished routine for the one that awaited it, if any.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    };

    /// Enters an awaited routine and passes on what it raises.
    struct Call : std::suspend_always {
        explicit Call(Coroutine routine) : callee(routine) {}
        std::coroutine_handle<> await_suspend(Coroutine caller) noexcept;
        void await_resume() const;
        Coroutine callee;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Coroutine caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(FixedTick);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(const Until& wait);
        Call await_transform(const Routine& callee) { return Call(callee._coroutine); }
        template <Completes Work>
        std::suspend_always await_transform(const Work& work) {
            return await_transform(Until([work] { return work.IsDone(); }));
        }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    Coroutine _coroutine;
};

/// Names a started routine. It is false only while it has never been given one.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when the routine has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    std::shared_ptr<RoutineState> _state;
};

}  // namespace tuskwatch
