#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/flow/Signal.h"

namespace tuskwatch {

/// One saved value. It is read from the save once; every write is saved and announced, changed or not.
template <class T>
class SettingVar {
public:
    SettingVar(std::string_view key, T defaultValue) : Key(key), DefaultValue(defaultValue) {}

    Signal<T> OnValueChange;
    const std::string Key;
    const T DefaultValue;

    T Value() const;
    void SetValue(T value);

    /// Changes the cache only.
    void UpdateWithoutDispatch(T newValue) { _cached = newValue; }
    /// Changes the cache only: a whole number that has been read is added to, and the other kinds are replaced.
    void AddValueWithoutDispatch(T value);
    void Dispatch() const { OnValueChange.Dispatch(Value()); }

private:
    mutable std::optional<T> _cached;
};

using BooleanVar = SettingVar<bool>;
using IntVar = SettingVar<int>;
using LongVar = SettingVar<int64_t>;
using FloatVar = SettingVar<float>;

}  // namespace tuskwatch
