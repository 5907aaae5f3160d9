// Rich text, as a label is given it: read into styled characters and laid out in a box in both fonts. Whatever the
// bytes, every character is a code point, every size is a positive one, and every glyph stands at a finite place.
//
// The first byte picks the style: wrapping, shrinking to fit, the font and the width of the box.

#include <cmath>

#include <utf8cpp/utf8.h>

#include "Fuzz.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/scene/Content.h"
#include "engine/storage/Files.h"

namespace tuskwatch {
namespace {

/// The two fonts of the pack, from where the build found them.
class Fonts : public ContentSource {
public:
    bool Contains(std::string_view key) const override { return Path(key) != nullptr; }
    std::string Read(std::string_view key) const override {
        const char* path = Path(key);
        const std::optional<std::string> bytes = path ? Files::Read(path) : std::nullopt;
        if (!bytes) throw ContentError(fmt::format("there is no \"{}\"", key));
        return *bytes;
    }
    std::vector<std::string> Keys(std::string_view) const override {
        return {std::string(Font::kBody), std::string(Font::kHeading)};
    }

private:
    static const char* Path(std::string_view key) {
        if (key == Font::kHeading) return HEADING_FONT;
        if (key == Font::kBody) return BODY_FONT;
        return nullptr;
    }
};

constexpr float kBoxWidths[] = {1, 240, 900, 1e5f};

Runtime& TheRuntime() {
    static const std::unique_ptr<Runtime> runtime = fuzz::MakeRuntime(fuzz::Scratch(), std::make_shared<Fonts>());
    return *runtime;
}

bool IsCodePoint(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void Check(std::string_view text, uint8_t styleBits, std::string_view input) {
    TextStyle style;
    style.wrap = styleBits & 1;
    style.minSize = styleBits & 2 ? style.size / 4 : 0;
    style.font = &Font::Load(styleBits & 4 ? Font::kBody : Font::kHeading);
    const Rect box{Vec2(0), Vec2(kBoxWidths[(styleBits >> 3) & 3], 120)};

    for (const StyledCharacter& character : ParseRichText(text, style.size)) {
        fuzz::Expect(character.sprite >= 0 || IsCodePoint(character.code), "A character is no code point.", input);
        fuzz::Expect(character.size > 0 && std::isfinite(character.size), "A character has no size.", input);
    }
    const std::string plain = StripTags(text);
    fuzz::Expect(utf8::is_valid(plain.begin(), plain.end()), "The text without tags is no UTF-8.", input);

    const TextLayout layout = TextLayout::Of(text, style, box);
    fuzz::Expect(IsFinite(layout.bounds.min) && IsFinite(layout.bounds.max), "The text has no bounds.", input);
    fuzz::Expect(layout.size > 0 && layout.size <= style.size, "The text grew or vanished.", input);
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        fuzz::Expect(IsFinite(glyph.pen) && glyph.size > 0, "A glyph stands nowhere.", input);
    }
}

}  // namespace

void fuzz::WriteSeeds(const std::filesystem::path& folder) {
    // Texts as the game builds them for its labels.
    const std::pair<const char*, std::string> texts[] = {
        {"upgrade", fmt::format("Lv. {} <color=#9EFF04>> Lv. {}", 12, 13)},
        {"price", fmt::format("{:.0f}<sprite=0>", 250.0)},
        {"hint", fmt::format("Using <size=53><sprite index=0></size> instead")},
        {"reward", fmt::format("<b>{}</b><br><color={}>{}</color>", "Victory", "yellow", "+1.25K")},
        {"shrunk", fmt::format("<size=80%>Spawn rate: {} <color=#9EFF04>> {}</size>", 1.5, 2)},
        {"plain", "Tüsk wätch, a long line that has to wrap somewhere in a narrow box"},
    };
    uint8_t style = 0;
    for (const auto& [name, text] : texts) WriteSeed(folder, name, static_cast<char>(style += 13) + text);
}

}  // namespace tuskwatch

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tuskwatch;
    if (size == 0) return 0;
    TheRuntime();
    Check(fuzz::Bytes(data + 1, size - 1), data[0], fuzz::Bytes(data, size));
    return 0;
}
