/*
 * Converts between time points, second counts and display text, and finds calendar moments such as
 * the next given weekday or the week of the year. The GameExtension functions work in universal
 * time and take the device's offset off a local time, while those in GameUtils count local time as
 * it stands. The text functions split a count of seconds by integer division. GetMin_Second falls
 * back on GetSecondStr when only one unit is left to show.
 */
#include "core/time/Dates.h"

#include <fmt/chrono.h>

#include "engine/flow/Time.h"

namespace tuskwatch {

using namespace std::chrono;

namespace GameExtension {

int64_t TotalSeconds(UtcTime date) {
    return duration_cast<seconds>(date.time_since_epoch()).count();
}

int64_t TotalSeconds(DateTime date) {
    // Local time runs ahead of universal time by the offset, so it is subtracted: at +7 h, 07:00
    // on 1 January 1970 gives 0.
    return TotalSeconds(UtcTime(date.time_since_epoch() - Runtime::Current().GetDevice().utcOffset));
}

UtcTime ConvertSecondToDateTime(int64_t count) {
    return UtcTime(seconds(count));
}

std::string ConvertSecondToTime(int64_t count, std::string_view format) {
    // The inner call wraps the pattern, so "%H:%M" becomes "{:%H:%M}"; doubled braces stand for
    // literal ones. A pattern built at run time has to pass through fmt::runtime.
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", format)), fmt::gmtime(static_cast<std::time_t>(count)));
}

}  // namespace GameExtension

namespace GameUtils {

DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp) {
    return DateTime(seconds(unixTimeStamp));
}

int64_t DateTimeToTimeStamp(DateTime dateTime) {
    return duration_cast<seconds>(dateTime.time_since_epoch()).count();
}

DateTime Next(DateTime from, weekday dayOfWeek) {
    // Weekday subtraction wraps to 0 to 6 days: from Wednesday to Monday is 5. A result of 0 means
    // the same weekday, which becomes a full week.
    const days ahead = dayOfWeek - weekday(floor<days>(from));
    return from + (ahead == days(0) ? days(7) : ahead);
}

milliseconds TimeToTheDayInWeek(DateTime from, weekday dayOfWeek) {
    return floor<days>(Next(from, dayOfWeek)) + 23h + 59min - Time::LocalNow();
}

DateTime TimeEndWeek() {
    return floor<days>(Next(Time::LocalNow(), Sunday)) + 24h - 1s;
}

int GetWeekOfYear(DateTime dateTime) {
    const local_days date = floor<days>(dateTime);
    const local_days newYear{year_month_day(date).year() / January / 1};
    // Steps back 0 to 6 days to the Monday on or before 1 January. In 2025 that is 30 December
    // 2024, so 5 January is in week 0 and 6 January, 7 days on, in week 1.
    const local_days firstMonday = newYear - (weekday(newYear) - Monday);
    return static_cast<int>(floor<weeks>(date - firstMonday).count());
}

std::string ConvertTimeSpanStr(seconds timeSpan) {
    const int64_t total = timeSpan.count();
    return fmt::format("{}D {:02}:{:02}:{:02}", total / 86400, total / 3600 % 24, total / 60 % 60, total % 60);
}

std::string SecondsToDay(int64_t amount) {
    return fmt::format("{}d:{}h:{}m:{}s", amount / 86400, amount / 3600 % 24, amount / 60 % 60, amount % 60);
}

std::array<int, 3> SecondsToArray(int total) {
    return {total / 3600, total / 60 % 60, total % 60};
}

std::string GetSecondStr(int total) {
    const auto [h, m, s] = SecondsToArray(total);
    // Seconds are dropped once there are hours: 3725 gives 1 and 2, while 120 gives minutes alone
    // and 0 gives "0 giây".
    if (h > 0) return fmt::format("{} giờ {} phút", h, m);
    if (m > 0 && s > 0) return fmt::format("{} phút {} giây", m, s);
    return m > 0 ? fmt::format("{} phút", m) : fmt::format("{} giây", s);
}

std::string GetMin_Second(int total) {
    const auto [h, m, s] = SecondsToArray(total);
    if (h > 0) return fmt::format("{}:{}", h, m);
    return m > 0 && s > 0 ? fmt::format("{}:{}", m, s) : GetSecondStr(total);
}

}  // namespace GameUtils

}  // namespace tuskwatch
