#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Guard.h"

namespace tuskwatch {

/// Work that finishes in a later frame, with a result or an error. Copies share the work; a routine can await it.
template <class T>
class Async {
public:
    using Callback = std::function<void(const Async&)>;

    /// No work: never done.
    Async() = default;
    static Async Pending() {
        Async work;
        work._state = std::make_shared<State>();
        return work;
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->done; }
    bool Succeeded() const { return IsDone() && !_state->failed; }
    /// A default `T` until it has succeeded.
    T Result() const { return _state ? _state->result : T{}; }
    std::string Error() const { return _state ? _state->error : std::string(); }
    /// From 0 to 1.
    float Progress() const { return _state ? _state->progress : 0; }

    /// Runs when the work is done, succeeded or not; at once when it already is.
    void OnCompleted(Callback callback) const {
        if (IsDone()) return callback(*this);
        if (_state) _state->callbacks.push_back(std::move(callback));
    }

    // For whoever does the work.

    void SetProgress(float progress) const { _state->progress = progress; }
    void Complete(T result) const {
        _state->result = std::move(result);
        Finish();
    }
    void Fail(std::string error) const {
        _state->failed = true;
        _state->error = std::move(error);
        Finish();
    }

private:
    struct State {
        T result{};
        std::string error;
        float progress = 0;
        bool done = false;
        bool failed = false;
        std::vector<Callback> callbacks;
    };

    void Finish() const {
        const Async self = *this;  // A callback may drop the handle that this was called on.
        _state->done = true;
        _state->progress = 1;
        for (const Callback& callback : std::exchange(_state->callbacks, {})) {
            Guarded(nullptr, [&] { callback(self); });
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace tuskwatch
