#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Actions, first in and first out. Any thread may use it.
class ActionQueue {
public:
    void Enqueue(std::function<void()> action);
    std::optional<std::function<void()>> TryDequeue();

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

/// Once a frame, runs the actions that other threads have queued, until none is left.
class ExecuteOnMainThread : public Component {
public:
    /// Ask for it on the main thread and hand it to the worker, which may then outlive the runtime.
    static std::shared_ptr<ActionQueue> RunOnMainThread();

    void Update() override;

private:
    std::shared_ptr<ActionQueue> _queue = RunOnMainThread();
};

}  // namespace tuskwatch
