#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Signal.h"

namespace tuskwatch {

/// A text that tells its listeners when it becomes another.
class ObservableString {
public:
    explicit ObservableString(std::string_view value) : _value(value) {}

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    Signal<const std::string&>& OnChange() { return _onChange; }

private:
    std::string _value;
    Signal<const std::string&> _onChange;
};

/// Named values that a server could change while the game runs.
class IRemoteConfigStore {
public:
    virtual ~IRemoteConfigStore() = default;
    /// The entry, made with the default when there is none. It lives as long as the store.
    virtual ObservableString& GetString(std::string_view name, std::string_view defaultValue) = 0;
};

/// A store with no server behind it.
class LocalConfigStore final : public IRemoteConfigStore {
public:
    ObservableString& GetString(std::string_view name, std::string_view defaultValue) override;

private:
    std::map<std::string, ObservableString> _entries;
};

/// The game's remote values.
namespace QMX {

/// A local one, unless another is put here before the first value is read.
std::unique_ptr<IRemoteConfigStore>& Store();
/// A JSON list of offers.
ObservableString& QirnOffers();

}  // namespace QMX

}  // namespace tuskwatch
