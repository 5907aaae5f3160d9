/*
 * Serves named texts from a store made on first use, and signals each change of a text to its
 * listeners.
 */
#include "services/config/RemoteConfig.h"

#include "engine/scene/Runtime.h"

namespace tuskwatch {

void ObservableString::SetValue(std::string value) {
    if (value == _value) return;
    _value = value;
    // Listeners are handed the parameter, not the field, so one that sets another text leaves this
    // one intact for the rest.
    _onChange.Dispatch(value);
}

ObservableString& LocalConfigStore::GetString(std::string_view name, std::string_view defaultValue) {
    return _entries.try_emplace(std::string(name), defaultValue).first->second;
}

std::unique_ptr<IRemoteConfigStore>& QMX::Store() {
    auto& store = Runtime::Local<std::unique_ptr<IRemoteConfigStore>>();
    if (!store) store = std::make_unique<LocalConfigStore>();
    return store;
}

ObservableString& QMX::QirnOffers() {
    return Store()->GetString("QIRN_OFFERS", "[]");
}

}  // namespace tuskwatch
