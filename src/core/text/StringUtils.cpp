/*
 * Builds the texts that show damage, times and amounts, and edits messages with rich text tags.
 * The longer time formats are put together from the shorter ones, and `CutNumberFromString` passes
 * each number through the money format and the colour tag.
 */
#include "core/text/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include "core/text/NumberText.h"

namespace tuskwatch::StringUtils {

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Pads to two digits but never cuts, so 100 hours stay "100". The sign goes before the padding: -5
// gives "-05".
std::string TwoDigits(int64_t number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace

std::string FormatDmg(float value) {
    if (value <= 0) return "0";
    return value < 1 ? "1" : NumberText::Fixed(value, 0);
}

std::string ConvertSecondsToTimeFormat(int64_t seconds) {
    return TwoDigits(seconds / kHour) + ":" + ConvertSecondsToMinutesAndSeconds(seconds % kHour);
}

// 90061 seconds leave 3661 after whole days are taken off, which gives "01:01:01" behind "01d ".
std::string ConvertSecondsToExtendedTimeFormat(int64_t seconds) {
    const std::string time = ConvertSecondsToTimeFormat(seconds % kDay);
    return seconds < kDay ? time : TwoDigits(seconds / kDay) + "d " + time;
}

std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds) {
    return TwoDigits(seconds / kMinute) + ":" + TwoDigits(seconds % kMinute);
}

// Units are cut, not rounded: 7199 seconds count as 1 hour.
std::string FormatTimeOffline(int64_t second) {
    if (second < kMinute) return fmt::format("{} giây trước", second);
    if (second < kHour) return fmt::format("{} phút trước", second / kMinute);
    if (second < kDay) return fmt::format("{} giờ trước", second / kHour);
    return fmt::format("{} ngày trước", second / kDay);
}

// The grouped form has fixed marks, while the compact one uses those of the device's language.
std::string FormatMoney(int64_t value, int64_t max) {
    if (value >= max) return FormatMoneyK(static_cast<double>(value), 2);
    return NumberText::Grouped(value, {.decimalMark = ",", .groupMark = "."});
}

std::string FormatMoneyK(double value, int digit) {
    const double shift = std::pow(10.0, digit);
    // Goes from the largest unit down, so the first match is the right one. With two decimals,
    // 1125 becomes 112.5, then 112 by rounding halves to even, and shows as 1.12K.
    for (const auto& [unit, suffix] : {std::pair{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}) {
        // Multiplied first, so that a half stays an exact half.
        if (value >= unit) return NumberText::General(std::nearbyint(value * shift / unit) / shift) + suffix;
    }
    // Values below 1000, negative ones included, are not rounded to `digit` decimals.
    return NumberText::General(value);
}

std::string CutNumberFromString(std::string_view msg, std::string_view color) {
    constexpr std::string_view kDigits = "0123456789";
    std::string result;
    for (size_t start; (start = msg.find_first_of(kDigits)) != std::string_view::npos;) {
        // For a run that reaches the end of the text the length is huge, and `substr` cuts it to
        // what is left.
        const std::string_view run = msg.substr(start, msg.find_first_not_of(kDigits, start) - start);
        result += msg.substr(0, start);
        // From 10000 on the amount is compact: 9999 becomes "9.999" and 12345 becomes "12.34K"
        // under a language with a decimal point. A run too long for int64_t raises
        // `std::invalid_argument`.
        result += ToColor(FormatMoney(NumberText::ParseLong(run), 10000), color);
        msg.remove_prefix(start + run.size());
    }
    return result += msg;
}

// With a limit of 5, "aa bb cc" becomes "aa bb<br>cc ": "bb" fills the line and gets no space,
// while the last word still has room for one.
std::string ProcessStringLine(std::string_view msg, int maxLengthInLine) {
    std::string result;
    int64_t line = 0;
    // `start` may equal the size, which yields a last, empty word after a trailing space.
    for (size_t start = 0; start <= msg.size();) {
        const std::string_view word = msg.substr(start, msg.find(' ', start) - start);
        start += word.size() + 1;
        // Counts code points, not bytes, and throws on broken UTF-8. Tags in the text count like
        // other characters.
        const int64_t length = utf8::distance(word.begin(), word.end());
        if (line + length > maxLengthInLine) {
            result += "<br>";
            line = 0;
        }
        result += word;
        line += length;
        if (line < maxLengthInLine) {
            result += ' ';
            ++line;
        }
    }
    return result;
}

std::string ProcessMessage(std::string_view msg, int& sender) {
    const size_t colon = msg.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("the message names no sender");
    // `sender` is set only once the number has been parsed, so it keeps its value on an error.
    sender = NumberText::ParseInt(msg.substr(0, colon));
    const std::string tag = fmt::format("{}:", sender);
    std::string result(msg);
    // Removes the tag wherever it occurs: "12:a 12:b" becomes "a b".
    for (size_t at = 0; (at = result.find(tag, at)) != std::string::npos;) result.erase(at, tag.size());
    return result;
}

std::string ToBold(std::string_view msg) {
    return fmt::format("<b>{}</b>", msg);
}

std::string ToColor(std::string_view msg, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, msg);
}

std::string ToColor(std::string_view msg, Color color) {
    // Cuts the fraction, so a channel of 0.5 gives 127, written as 7F.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return ToColor(
        msg, fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
}

}  // namespace tuskwatch::StringUtils
