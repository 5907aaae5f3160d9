/*
 * Turns tagged UTF-8 into a flat list of characters that each carry their full style.
 * `ParseRichText` first repairs the bytes, then a `Parser` walks them once, and tags change its
 * stacks while characters copy the tops of those stacks. `StripTags` runs the same parser and
 * keeps only the codes, so both agree on what counts as a tag.
 */
#include "engine/canvas/text/RichText.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

#include "engine/base/Parse.h"

namespace tuskwatch {
namespace {

// Counts both brackets. It also bounds the search for a closing bracket at each `<` in plain text.
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 10000;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"}, {"white", "#fff"},  {"grey", "#808080"},   {"red", "#f00"},       {"green", "#0f0"},
    {"blue", "#00f"},  {"yellow", "#ff0"}, {"orange", "#ff8000"}, {"purple", "#a020f0"},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : kColorNames) {
        if (text == name) return Color::Parse(code);
    }
    return Color::Parse(text);
}

/// A size, or a share of `base` such as "80%".
std::optional<float> ParseSize(std::string_view text, float base) {
    // The flag doubles as the number of characters to cut off. With a base of 50, "80%" gives 80 *
    // 50 / 100 = 40.
    const bool percent = text.ends_with('%');
    std::optional<float> size = ParseExactly<float>(text.substr(0, text.size() - percent));
    if (size && percent) *size *= base / 100;
    return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
}

class Parser {
public:
    explicit Parser(float size) : _sizes{size} {}

    std::vector<StyledCharacter> Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
            // A refused tag is not skipped whole: only its `<` becomes text and reading goes on
            // behind it. In "<<b>" the first bracket is shown and `<b>` still applies.
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            auto next = text.begin();
            // The unchecked decoder trusts its input, so `text` must be valid UTF-8 or it could
            // read past the end.
            const char32_t code = utf8::unchecked::next(next);
            text = {next, text.end()};
            // Other control characters are dropped, so a carriage return before a newline leaves
            // one break.
            if (code >= U' ' || code == U'\n') Add(code);
        }
        return std::move(_characters);
    }

private:
    StyledCharacter& Add(char32_t code) {
        return _characters.emplace_back(StyledCharacter{code, -1, _sizes.back(), _colors.back(), _boldDepth > 0});
    }

    bool ApplyTag(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != tag.npos) {
            return ApplyValue(tag.substr(0, equals), tag.substr(equals + 1));
        }
        if (tag == "br") {
            Add(U'\n');
        } else if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (tag == "/color") {
            if (_colors.size() > 1) _colors.pop_back();
        } else if (tag == "/size") {
            if (_sizes.size() > 1) _sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool ApplyValue(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            if (color) _colors.push_back(color);
            return color.has_value();
        }
        if (name == "size") {
            // Shares refer to the text's own size, not the enclosing tag's: 50% inside 50% is
            // still 50%.
            const std::optional<float> size = ParseSize(value, _sizes.front());
            if (size) _sizes.push_back(*size);
            return size.has_value();
        }
        const std::optional<int> index = ParseExactly<int>(value);
        if ((name != "sprite" && name != "sprite index") || !index || *index < 0) return false;
        // The code 0 is a placeholder. The index has no upper limit here, since the parser does
        // not know the style's list of sprites.
        Add(0).sprite = *index;
        return true;
    }

    std::vector<StyledCharacter> _characters;
    // The first entry is the text's own size and is never popped, so `back` always has a value.
    std::vector<float> _sizes;
    // The first entry stands for no colour tag, which leaves the choice to whoever paints.
    std::vector<std::optional<Color>> _colors{std::nullopt};
    int _boldDepth = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size) {
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return Parser(size).Read(valid);
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ParseRichText(text, 1)) {
        if (character.sprite < 0) utf8::unchecked::append(character.code, std::back_inserter(plain));
    }
    return plain;
}

}  // namespace tuskwatch
