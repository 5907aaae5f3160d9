#pragma once

#include <any>
#include <functional>
#include <memory>

namespace tuskwatch {

/// The game has no such events yet.
enum class EventID {};

/// A callback that can be told apart from others, and so removed again: its copies are the same listener.
template <class... Args>
class EventListener {
public:
    using Callback = std::function<void(Args...)>;

    explicit EventListener(Callback callback) : _callback(std::make_shared<Callback>(std::move(callback))) {}
    void operator()(Args... args) const { (*_callback)(args...); }
    bool operator==(const EventListener&) const = default;

private:
    std::shared_ptr<const Callback> _callback;
};

/// An event bus keyed by `EventID`.
namespace EventManager {

using Listener = EventListener<>;
using ParamListener = EventListener<const std::any&>;

/// A listener that is added twice is called twice.
void AddListener(EventID id, Listener listener);
void AddListener(EventID id, ParamListener listener);
/// Removes its last occurrence.
void RemoveListener(EventID id, const Listener& listener);
void RemoveListener(EventID id, const ParamListener& listener);

/// An event is of one kind: once it has had a plain listener, those with a parameter are no longer called.
/// What a listener raises ends the dispatch and reaches the caller.
void Dispatch(EventID id, const std::any& param = {});

}  // namespace EventManager

}  // namespace tuskwatch
