#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/flow/Guard.h"

namespace tuskwatch {

namespace detail {

struct Listener {
    Listener() { ++live; }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() { --live; }

    /// In every runtime, those whose owner is gone but not yet forgotten included: how leaks are measured.
    static inline std::atomic<size_t> live = 0;
    Ref<const Entity> owner;
    bool hasOwner = false;
    bool once = false;

    bool IsOrphan() const { return hasOwner && !owner; }
};

/// A dispatch holds on to the list it began with; a change made meanwhile goes to a copy.
struct ListenerList {
    using Items = std::vector<std::shared_ptr<Listener>>;
    std::shared_ptr<Items> items = std::make_shared<Items>();

    void RemoveIf(const std::function<bool(const Listener&)>& matches);
    Items& Edit();
};

}  // namespace detail

/// One listener's place on a signal. It may outlive the signal, and dropping it leaves the listener in place.
class Connection {
public:
    Connection() = default;
    void Disconnect();

private:
    friend class SignalBase;
    std::weak_ptr<detail::ListenerList> _list;
    std::weak_ptr<detail::Listener> _listener;
};

class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// Removes every listener that `owner` added.
    void RemoveListeners(const Entity& owner);
    void RemoveAllListeners();
    size_t ListenerCount() const { return _list ? _list->items->size() : 0; }
    /// On every signal there is.
    static size_t LiveListenerCount() { return detail::Listener::live; }

protected:
    Connection Add(std::shared_ptr<detail::Listener> listener, const Entity* owner, bool once);
    void Deliver(const std::function<void(detail::Listener&)>& call) const;

private:
    std::shared_ptr<detail::ListenerList> _list;
};

/// Calls its listeners in the order they were added, then the one-shot listeners, which it forgets.
/// A dispatch calls those it had when it began, but for those whose owner has been destroyed since.
/// Components mostly use `Component::Listen`, which removes the listener when they are disabled.
template <class... Args>
class Signal : public SignalBase {
public:
    using Callback = std::function<void(Args...)>;

    Connection AddListener(Callback callback) { return Add(Wrap(std::move(callback)), nullptr, false); }
    Connection AddOnce(Callback callback) { return Add(Wrap(std::move(callback)), nullptr, true); }

    /// The listener ends with its owner. It is a method of the owner, or any callable;
    /// either takes all of the signal's arguments or none.
    template <class Owner, class Handler>
    Connection AddListener(Owner* owner, Handler handler) {
        return Add(Wrap(Bind(owner, std::move(handler))), owner, false);
    }

    void Dispatch(Args... args) const {
        if (ListenerCount() == 0) return;
        const auto call = [&](detail::Listener& listener) { static_cast<Slot&>(listener).callback(args...); };
        Deliver(std::ref(call));
    }

private:
    struct Slot : detail::Listener {
        Callback callback;
    };

    static std::shared_ptr<Slot> Wrap(Callback callback) {
        auto slot = std::make_shared<Slot>();
        slot->callback = std::move(callback);
        return slot;
    }

    template <class Owner, class Handler>
    static Callback Bind([[maybe_unused]] Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Bind(owner, std::bind_front(handler, owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler](Args...) mutable { handler(); };
        }
    }
};

}  // namespace tuskwatch
