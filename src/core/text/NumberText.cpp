/*
 * Writes numbers with the marks of a given format and reads them back. Fractional values pass
 * through `Decimal`, which rounds on decimal digits so that halves go away from zero. Parsing
 * first strips blanks and unifies the signs, then hands the text to `std::from_chars`, which must
 * use up all of it.
 */
#include "core/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Runtime.h"

namespace tuskwatch::NumberText {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// A magnitude as 0.digits times ten to the power of `point`. Zero has no digits, and no other value ends in a 0.
struct Decimal {
    std::string digits;
    int point = 0;

    // 12.5 is formatted as 1.25e+01, which gives the digits "125" and a point of 2 once the zeros
    // are dropped.
    Decimal(double value, int significant) {
        // Enough digits that fmt's own rounding cannot reach the one that decides ours.
        const std::string text = fmt::format("{:.40e}", std::abs(value));
        digits = text.substr(0, 1) + text.substr(2, 40);
        point = std::stoi(text.substr(text.find('e') + 1)) + 1;
        Round(significant);
    }

    /// Halves go away from zero.
    void Round(int keep) {
        // The first dropped digit alone decides. A negative `keep` means that the value lies too
        // far below the last place kept to round up, and leaves zero.
        const bool up = keep >= 0 && keep < std::ssize(digits) && digits[keep] >= '5';
        digits.resize(std::clamp(keep, 0, static_cast<int>(digits.size())));
        // Rounding up carries through nines, which become dropped zeros: "1996" kept to 3 digits
        // turns into "199", then "1", then "2".
        digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
        if (!up) return;
        // Only nines, or nothing, were kept, so the carry makes a new leading digit: 99.9 without
        // decimals becomes 100.
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }

    // Places outside the digits read as 0, which fills in both leading and trailing zeros.
    char At(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }

    std::string Write(bool negative, int decimals, const NumberFormat& format) const {
        // A value rounded to zero gets no minus sign, so -0.3 without decimals is "0".
        std::string text = negative && !digits.empty() ? format.minusSign : "";
        // Starts at or before `point - 1`, so that at least one digit stands ahead of the mark:
        // 0.05 has a point of -1 and still begins with "0".
        for (int place = std::min(0, point - 1); place < point; ++place) text += At(place);
        if (decimals > 0) text += format.decimalMark;
        for (int place = point; place < point + decimals; ++place) text += At(place);
        return text;
    }
};

std::string NotFinite(double value, const NumberFormat& format) {
    if (std::isnan(value)) return "NaN";
    return (value < 0 ? format.minusSign : "") + "Infinity";
}

std::string Shortest(double value, int significant, const NumberFormat& format) {
    if (!std::isfinite(value)) return NotFinite(value, format);
    Decimal number(value, significant);
    // Taken after rounding, which may have raised the point.
    const int exponent = number.point - 1;
    const bool scientific = exponent >= significant || exponent <= -5;
    if (scientific) number.point = 1;
    // The count of decimals may be negative: 250 has the digits "25" and a point of 3, which gives
    // -1 and so no decimal mark.
    const std::string text = number.Write(value < 0, static_cast<int>(number.digits.size()) - number.point, format);
    if (!scientific) return text;
    return fmt::format("{}E{}{:02}", text, exponent < 0 ? format.minusSign : "+", std::abs(exponent));
}

// The search goes on behind the inserted text, so a `to` that contains `from` cannot loop. An
// empty `from` would match forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Without blanks or a plus sign, and with plain minus signs.
std::string Plain(std::string_view written) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::string text(written);
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
    ReplaceAll(text, DeviceFormat().minusSign, "-");
    ReplaceAll(text, "\u2212", "-");  // Written under another language.
    // `std::from_chars` takes no plus sign. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
    return text;
}

template <class Number>
Number ParseWhole(const std::string& text, std::string_view written) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses the empty text, a number out of range and leftovers as in "12a".
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of the kind asked for", written));
    }
    return number;
}

}  // namespace

const NumberFormat& DeviceFormat() {
    return Runtime::Current().GetDevice().numberFormat;
}

std::string Integer(int64_t value, const NumberFormat& format) {
    std::string text = std::to_string(value);
    return value < 0 ? text.replace(0, 1, format.minusSign) : text;
}

std::string Grouped(int64_t value, const NumberFormat& format) {
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // smallest int64_t.
    std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    // Goes from right to left so that the places still to come do not shift: 1234567 gets marks at
    // 4 and then at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, format.groupMark);
    return value < 0 ? format.minusSign + digits : digits;
}

std::string General(float value, const NumberFormat& format) {
    return Shortest(value, kFloatDigits, format);
}

std::string General(double value, const NumberFormat& format) {
    return Shortest(value, kDoubleDigits, format);
}

std::string Fixed(float value, int decimals, const NumberFormat& format) {
    if (!std::isfinite(value)) return NotFinite(value, format);
    // Rounds twice on purpose: the float nearest to 1.005 lies slightly below it, becomes 1.005 at
    // 7 digits and then 1.01 at two decimals.
    Decimal number(value, kFloatDigits);
    number.Round(number.point + decimals);
    return number.Write(value < 0, decimals, format);
}

int ParseInt(std::string_view text) {
    return ParseWhole<int>(Plain(text), text);
}

int64_t ParseLong(std::string_view text) {
    return ParseWhole<int64_t>(Plain(text), text);
}

float ParseFloat(std::string_view text) {
    const auto isCommonMark = [](std::string_view mark) { return mark == "." || mark == ","; };
    std::string plain = Plain(text);
    // Points and commas are left to the rule below, as the text may have been written under
    // another language. Other marks are settled here.
    if (!isCommonMark(DeviceFormat().groupMark)) ReplaceAll(plain, DeviceFormat().groupMark, "");
    if (!isCommonMark(DeviceFormat().decimalMark)) ReplaceAll(plain, DeviceFormat().decimalMark, ".");
    ReplaceAll(plain, "\u066B", ".");  // Written under another language.

    // The last mark is the decimal one if it is the only one of its kind. All others group thousands.
    if (const size_t last = plain.find_last_of(".,"); last != std::string::npos) {
        // "1,234.5" gives 1234.5 and "1.234.567" gives 1234567, but "1,234" has a single mark and
        // gives 1.234.
        const bool isDecimal = std::ranges::count(plain, plain[last]) == 1;
        const std::string tail = plain.substr(last + 1);
        plain.erase(last);
        std::erase_if(plain, [](char c) { return c == '.' || c == ','; });
        plain += (isDecimal ? "." : "") + tail;
    }
    // No amount or speed that the game keeps is infinite or not a number, so such a text is damage.
    const float number = ParseWhole<float>(plain, text);
    // `std::from_chars` also accepts words such as "inf" and "nan".
    if (!std::isfinite(number)) throw std::invalid_argument(fmt::format("\"{}\" is not a finite number", text));
    return number;
}

}  // namespace tuskwatch::NumberText
