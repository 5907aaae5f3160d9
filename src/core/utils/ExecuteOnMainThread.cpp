/*
 * Passes actions from any thread through a locked queue to Update, which runs them in order.
 */
#include "core/utils/ExecuteOnMainThread.h"

#include "engine/scene/Runtime.h"

namespace tuskwatch {

void ActionQueue::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

std::optional<std::function<void()>> ActionQueue::TryDequeue() {
    const std::lock_guard lock(_mutex);
    if (_actions.empty()) return std::nullopt;
    std::function<void()> action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

std::shared_ptr<ActionQueue> ExecuteOnMainThread::RunOnMainThread() {
    auto& queue = Runtime::Local<std::shared_ptr<ActionQueue>, ExecuteOnMainThread>();
    if (!queue) queue = std::make_shared<ActionQueue>();
    return queue;
}

void ExecuteOnMainThread::Update() {
    // The lock is released before the action runs, so an action may enqueue another without
    // deadlock; that one runs in this same loop. Empty functions are skipped.
    while (const auto action = _queue->TryDequeue()) {
        if (*action) (*action)();
    }
}

}  // namespace tuskwatch
