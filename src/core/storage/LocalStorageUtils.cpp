/*
 * Keeps typed values in the preferences as encrypted text. Setters turn a value into text and end
 * in `SetString`, which encrypts it; getters share one routine that decrypts and then parses.
 */
#include "core/storage/LocalStorageUtils.h"

#include "core/storage/EncryptUtils.h"
#include "core/text/NumberText.h"
#include "engine/storage/Preferences.h"

namespace tuskwatch::LocalStorageUtils {

namespace {

// A missing key and an empty entry both give the default. A saved empty string is no such entry:
// its padding alone encrypts to a full block, so it reads back as empty, not as the default.
template <class T, class Parse>
T Read(std::string_view key, T defaultValue, Parse parse) {
    const std::string stored = Preferences::Get().Find(key).value_or("");
    return stored.empty() ? defaultValue : parse(EncryptUtils::Decrypt(stored));
}

}  // namespace

bool HasKey(std::string_view key) {
    return Preferences::Get().HasKey(key);
}

std::string GetString(std::string_view key, std::string_view defaultStr) {
    return Read(key, std::string(defaultStr), std::identity{});
}

void SetString(std::string_view key, std::string_view value) {
    Preferences::Get().Set(key, EncryptUtils::Encrypt(value));
}

// Raises if the stored number, perhaps written by `SetLong`, does not fit an int.
int GetInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue, NumberText::ParseInt);
}

void SetInt(std::string_view key, int value) {
    SetLong(key, value);
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    return Read(key, defaultValue, NumberText::ParseLong);
}

void SetLong(std::string_view key, int64_t value) {
    SetString(key, NumberText::Integer(value));
}

float GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue, NumberText::ParseFloat);
}

void SetFloat(std::string_view key, float value) {
    SetString(key, NumberText::General(value));
}

// Only 1 counts as true; a stored 2 reads as false.
bool GetBoolean(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBoolean(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string GetDeviceID() {
    return GetString(DEVICE_ID);
}

void SetDeviceID(std::string_view id) {
    SetString(DEVICE_ID, id);
}

}  // namespace tuskwatch::LocalStorageUtils
