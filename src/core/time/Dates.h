#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tuskwatch {

/// A reading of the wall clock.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace GameExtension {

/// Whole seconds since 1970 began in universal time.
int64_t TotalSeconds(UtcTime date);
int64_t TotalSeconds(DateTime date);
UtcTime ConvertSecondToDateTime(int64_t seconds);
/// `format` is a `strftime` pattern.
std::string ConvertSecondToTime(int64_t seconds, std::string_view format);

}  // namespace GameExtension

namespace GameUtils {

/// These two count on the wall clock: no time zone is applied.
DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);
int64_t DateTimeToTimeStamp(DateTime dateTime);

/// The next such weekday after `from`'s date, at the same time of day.
DateTime Next(DateTime from, std::chrono::weekday dayOfWeek);
/// From now to 23:59:00 of that day.
std::chrono::milliseconds TimeToTheDayInWeek(DateTime from, std::chrono::weekday dayOfWeek);
/// 23:59:59 of the first Sunday after today.
DateTime TimeEndWeek();
/// Weeks begin on Monday, and week 0 holds the first of January.
int GetWeekOfYear(DateTime dateTime);

/// 1D 02:03:04
std::string ConvertTimeSpanStr(std::chrono::seconds timeSpan);
/// 1d:1h:1m:1s
std::string SecondsToDay(int64_t amount);
/// Hours, minutes, seconds.
std::array<int, 3> SecondsToArray(int seconds);
/// A duration in Vietnamese words.
std::string GetSecondStr(int seconds);
/// The same, with two units written as 2:5.
std::string GetMin_Second(int seconds);

}  // namespace GameUtils

}  // namespace tuskwatch
