#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Compact amounts and small text conversions.

namespace tuskwatch::GameExtension {

/// 999, 1.23K, 1.23M; billions are cut to a whole number, 2B. It differs from `StringUtils::FormatMoneyK` only
/// there, and leaves the thousands and the millions to it.
std::string FormatMoneyK(int64_t value);
std::string FormatMoneyK(float value);
inline std::string FormatMoneyK(int value) {
    return FormatMoneyK(int64_t{value});
}
/// Plain digits below a million, then cut to one decimal: 1.2M, 999.9T, 1.2E+15.
std::string ConvertCoin(double value);
/// The suffix of a number with that many digits after its first.
std::string SetTail(int digits);

/// "ABCDef" becomes "ABC Def".
std::string UnPascalCase(std::string_view text, char insert = ' ');
std::string Base64Encode(std::string_view text);
/// Raises `std::invalid_argument` on anything but standard Base64.
std::string Base64Decode(std::string_view base64EncodedData);
/// Puts the text on the clipboard.
void CopyString(std::string_view text);

}  // namespace tuskwatch::GameExtension
