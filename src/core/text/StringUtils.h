#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

/// Damage, countdowns, amounts and rich text.

namespace tuskwatch::StringUtils {

/// A whole number; any damage at all shows as at least 1.
std::string FormatDmg(float value);

/// 25:01:01
std::string ConvertSecondsToTimeFormat(int64_t seconds);
/// 01:01:01, and from a day on 01d 01:01:01.
std::string ConvertSecondsToExtendedTimeFormat(int64_t seconds);
/// 61:01
std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds);
/// How long ago, in Vietnamese.
std::string FormatTimeOffline(int64_t second);

/// 1.234.567 below `max`, and compact from there on.
std::string FormatMoney(int64_t value, int64_t max = 1'000'000'000);
/// Rounded to `digit` decimals, halves to even, with K, M or B; billions too, unlike `GameExtension::FormatMoneyK`.
std::string FormatMoneyK(double value, int digit = 2);

/// Colours every run of digits and writes it as an amount.
std::string CutNumberFromString(std::string_view msg, std::string_view color);
/// Breaks between words with "<br>".
std::string ProcessStringLine(std::string_view msg, int maxLengthInLine);
/// Takes the sender's number off "12:text". Raises `std::invalid_argument` when there is none.
std::string ProcessMessage(std::string_view msg, int& sender);
std::string ToBold(std::string_view msg);
std::string ToColor(std::string_view msg, std::string_view color);
std::string ToColor(std::string_view msg, Color color);

}  // namespace tuskwatch::StringUtils
