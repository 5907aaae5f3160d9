#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The only gate to the save: typed values, each stored as encrypted text. Nothing is cached.
/// A missing key gives the default; an entry that cannot be decoded raises `std::invalid_argument`.

namespace tuskwatch::LocalStorageUtils {

inline constexpr std::string_view DEVICE_ID = "dv";

bool HasKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view defaultStr = {});
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
void SetLong(std::string_view key, int64_t value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
bool GetBoolean(std::string_view key, bool defaultValue = false);
void SetBoolean(std::string_view key, bool value);

std::string GetDeviceID();
void SetDeviceID(std::string_view id);

}  // namespace tuskwatch::LocalStorageUtils
