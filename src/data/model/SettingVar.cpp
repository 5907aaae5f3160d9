/*
 * Puts a typed, cached variable in front of the local storage. The first `Value` fills the cache,
 * `SetValue` updates cache, storage and listeners in that order, and the overloads of `Read` and
 * `Write` pick the storage call that fits the type.
 */
#include "data/model/SettingVar.h"

#include "core/storage/LocalStorageUtils.h"

namespace tuskwatch {

namespace {

bool Read(std::string_view key, bool fallback) {
    return LocalStorageUtils::GetBoolean(key, fallback);
}
int Read(std::string_view key, int fallback) {
    return LocalStorageUtils::GetInt(key, fallback);
}
int64_t Read(std::string_view key, int64_t fallback) {
    return LocalStorageUtils::GetLong(key, fallback);
}
float Read(std::string_view key, float fallback) {
    return LocalStorageUtils::GetFloat(key, fallback);
}

void Write(std::string_view key, bool value) {
    LocalStorageUtils::SetBoolean(key, value);
}
void Write(std::string_view key, int value) {
    LocalStorageUtils::SetInt(key, value);
}
void Write(std::string_view key, int64_t value) {
    LocalStorageUtils::SetLong(key, value);
}
void Write(std::string_view key, float value) {
    LocalStorageUtils::SetFloat(key, value);
}

}  // namespace

template <class T>
T SettingVar<T>::Value() const {
    // The type of `DefaultValue` selects the overload, so a new kind of variable needs its own
    // `Read` and `Write`.
    if (!_cached) _cached = Read(Key, DefaultValue);
    return *_cached;
}

template <class T>
void SettingVar<T>::SetValue(T value) {
    // The cache is set before the dispatch, so a listener that calls `Value` gets the new value.
    _cached = value;
    Write(Key, value);
    OnValueChange.Dispatch(value);
}

template <class T>
void SettingVar<T>::AddValueWithoutDispatch(T value) {
    // With 5 cached, adding 3 gives 8 for an int but 3 for a float. A whole number not yet read is
    // left alone, as there is no cached value to add to.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) {
        _cached = value;
    } else if (_cached) {
        *_cached += value;
    }
}

// The member bodies are in this file, so a type that is not instantiated here fails to link.
template class SettingVar<bool>;
template class SettingVar<int>;
template class SettingVar<int64_t>;
template class SettingVar<float>;

}  // namespace tuskwatch
