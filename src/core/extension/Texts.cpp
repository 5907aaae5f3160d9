#include "core/extension/Texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/text/NumberText.h"
#include "core/text/StringUtils.h"
#include "engine/platform/Application.h"

namespace tuskwatch::GameExtension {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c));
}

bool IsBase64Digit(char c) {
    return IsUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

/// From a thousand on.
std::string Compact(double value) {
    if (value >= 1e9) return NumberText::General(std::trunc(value / 1e9)) + "B";
    return StringUtils::FormatMoneyK(value, 2);
}

}  // namespace

std::string FormatMoneyK(int64_t value) {
    return value >= 1000 ? Compact(static_cast<double>(value)) : NumberText::Integer(value, NumberFormat{});
}

std::string FormatMoneyK(float value) {
    return value >= 1000 ? Compact(value) : NumberText::General(value, NumberFormat{});
}

std::string ConvertCoin(double value) {
    if (value < 1e6 || !std::isfinite(value)) return NumberText::General(value, NumberFormat{});
    const std::string text = NumberText::General(std::trunc(value), NumberFormat{});
    if (const size_t exponent = text.find('E'); exponent != std::string::npos) {
        return (text[1] == '.' ? text.substr(0, 3) : text.substr(0, 1) + ".0") + text.substr(exponent);
    }
    const int digitsAfterFirst = static_cast<int>(text.size()) - 1;
    const int leading = digitsAfterFirst % 3 + 1;
    return text.substr(0, leading) + "." + text[leading] + SetTail(digitsAfterFirst);
}

std::string SetTail(int digits) {
    return digits >= 3 && digits <= 14 ? std::string(1, "KMBT"[digits / 3 - 1]) : "";
}

std::string UnPascalCase(std::string_view text, char insert) {
    if (std::ranges::all_of(text, IsSpace)) return {};
    std::string result(1, text[0]);
    for (size_t i = 1; i < text.size(); ++i) {
        const bool nextIsNoWord = i + 1 == text.size() || IsUpper(text[i + 1]) || IsSpace(text[i + 1]);
        const bool insideAcronym = IsUpper(text[i - 1]) && nextIsNoWord;
        if (IsUpper(text[i]) && !IsSpace(text[i - 1]) && !insideAcronym) result += insert;
        result += text[i];
    }
    return result;
}

std::string Base64Encode(std::string_view text) {
    std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())));
    return encoded;
}

std::string Base64Decode(std::string_view base64EncodedData) {
    std::string encoded(base64EncodedData);
    std::erase_if(encoded, IsSpace);
    const size_t digits = std::ranges::find_if_not(encoded, IsBase64Digit) - encoded.begin();
    const std::string_view padding = std::string_view(encoded).substr(digits);
    if (encoded.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) {
        throw std::invalid_argument("the text is not Base64");
    }
    std::string bytes(encoded.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(encoded.data()), static_cast<int>(encoded.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

void CopyString(std::string_view text) {
    Application::Get().SetClipboard(std::string(text));
}

}  // namespace tuskwatch::GameExtension
