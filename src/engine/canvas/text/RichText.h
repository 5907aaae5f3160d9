#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace tuskwatch {

/// One character or inline sprite, with what the tags round it ask for.
struct StyledCharacter {
    char32_t code = 0;
    int sprite = -1;  ///< when not negative, an inline sprite in place of `code`
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
};

/// Reads UTF-8 with the tags `<b>`, `<br>`, `<color=...>`, `<size=...>`, `<sprite=N>` and `<sprite index=N>`.
/// A tag may stay unclosed. Whatever is no such tag is text, and a broken byte is the replacement character.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size);

/// The characters alone, without tags and sprites.
std::string StripTags(std::string_view text);

}  // namespace tuskwatch
