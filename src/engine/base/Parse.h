#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace tuskwatch {

/// The finite number that the whole text is, whatever the device's language.
template <class T>
std::optional<T> ParseExactly(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Two whole numbers with `separator` between them.
inline std::optional<Vec2Int> ParsePair(std::string_view text, char separator) {
    const size_t middle = text.find(separator);
    if (middle == std::string_view::npos) return std::nullopt;
    const std::optional<int> first = ParseExactly<int>(text.substr(0, middle));
    const std::optional<int> second = ParseExactly<int>(text.substr(middle + 1));
    return first && second ? std::optional(Vec2Int{*first, *second}) : std::nullopt;
}

}  // namespace tuskwatch
