/*
 * Keeps listeners in two maps, one for plain listeners and one for those with a parameter, and
 * calls an event's listeners in the order they were added. Dispatch tries the plain map first and
 * turns to the other only if the event has no entry there.
 */
#include "core/utils/EventManager.h"

#include <map>
#include <vector>

#include "engine/scene/Runtime.h"

namespace tuskwatch::EventManager {
namespace {

template <class L>
std::map<EventID, std::vector<L>>& Events() {
    return Runtime::Local<std::map<EventID, std::vector<L>>>();
}

template <class L>
void RemoveLast(EventID id, const L& listener) {
    const auto entry = Events<L>().find(id);
    if (entry == Events<L>().end()) return;
    std::vector<L>& listeners = entry->second;
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    // A reverse iterator's base is one place past its element, hence the step back. The list keeps
    // its map entry even when emptied, so Call still returns true for it and Dispatch does not
    // turn to the parameter listeners.
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
}

/// False when the event has never had a listener of this kind.
template <class L, class... Args>
bool Call(EventID id, const Args&... args) {
    const auto entry = Events<L>().find(id);
    if (entry == Events<L>().end()) return false;
    const std::vector<L> listeners = entry->second;  // A listener may add and remove listeners.
    for (const L& listener : listeners) listener(args...);
    return true;
}

}  // namespace

void AddListener(EventID id, Listener listener) {
    Events<Listener>()[id].push_back(std::move(listener));
}

void AddListener(EventID id, ParamListener listener) {
    Events<ParamListener>()[id].push_back(std::move(listener));
}

void RemoveListener(EventID id, const Listener& listener) {
    RemoveLast(id, listener);
}

void RemoveListener(EventID id, const ParamListener& listener) {
    RemoveLast(id, listener);
}

void Dispatch(EventID id, const std::any& param) {
    if (!Call<Listener>(id)) Call<ParamListener>(id, param);
}

}  // namespace tuskwatch::EventManager
