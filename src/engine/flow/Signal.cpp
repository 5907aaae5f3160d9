/*
 * Holds a signal's listeners in a list that is copied before a change if a dispatch is reading it.
 * Changes go through Edit, while Deliver keeps the items it began with, removes spent listeners
 * from the list and then calls from its own items.
 */
#include "engine/flow/Signal.h"

#include <algorithm>

namespace tuskwatch {

using detail::Listener;
using detail::ListenerList;

ListenerList::Items& ListenerList::Edit() {
    // A second holder is a dispatch in progress. The copy is shallow: both lists share the
    // listeners.
    if (items.use_count() > 1) items = std::make_shared<Items>(*items);
    return *items;
}

void ListenerList::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    std::erase_if(Edit(), [&](const std::shared_ptr<Listener>& listener) { return matches(*listener); });
}

void Connection::Disconnect() {
    const auto list = _list.lock();
    const auto listener = _listener.lock();
    if (list && listener) std::erase(list->Edit(), listener);
    *this = {};
}

void SignalBase::RemoveListeners(const Entity& owner) {
    if (_list) _list->RemoveIf([&](const Listener& listener) { return listener.owner.Get() == &owner; });
}

void SignalBase::RemoveAllListeners() {
    if (_list) _list->Edit().clear();
}

Connection SignalBase::Add(std::shared_ptr<Listener> listener, const Entity* owner, bool once) {
    listener->owner = owner;
    // Tells a listener that never had an owner from one whose owner is gone, since the ref is
    // empty in both cases.
    listener->hasOwner = owner != nullptr;
    listener->once = once;
    if (!_list) _list = std::make_shared<ListenerList>();

    Connection connection;
    connection._list = _list;
    connection._listener = listener;
    _list->Edit().push_back(std::move(listener));
    return connection;
}

void SignalBase::Deliver(const std::function<void(Listener&)>& call) const {
    const std::shared_ptr<const ListenerList::Items> listeners = _list->items;

    // Forgotten first, so that a dispatch from inside this one does not call a one-shot listener again.
    const auto isSpent = [](const Listener& listener) { return listener.once || listener.IsOrphan(); };
    const bool anySpent = std::ranges::any_of(*listeners, [&](const auto& listener) { return isSpent(*listener); });
    // Edit copies here because `listeners` is held, so the one-shot listeners can still be called
    // below.
    if (anySpent) _list->RemoveIf(isSpent);

    const auto callAll = [&](bool once) {
        for (const auto& listener : *listeners) {
            if (listener->once == once && !listener->IsOrphan()) Guarded(listener->owner, [&] { call(*listener); });
        }
    };
    callAll(false);
    if (anySpent) callAll(true);
}

}  // namespace tuskwatch
