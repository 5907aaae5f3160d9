/*
 * Sets a text in a box. `Measure` turns characters into items at full size, `FittingScale` looks
 * for a scale at which they fit, `BreakLines` cuts them into lines, and `TextLayout::Of` places
 * them from the top down. Items are never measured again for a smaller scale: the room is divided
 * by the scale instead, and results are multiplied by it at the end. Kerning before a line's first
 * item is left out both in measuring and in placing, so that the two agree.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/RichText.h"
#include "engine/render/Sprite.h"

namespace tuskwatch {
namespace {

constexpr float kSpriteGap = 0.1f;  ///< ems on either side of an inline sprite
// Each step halves the range. Between half and full size, eight steps leave 0.5 / 256, or about
// 0.002 of the full size.
constexpr int kShrinkSteps = 8;
constexpr float kSlack = 1.0001f;  ///< a text that fills its box exactly still fits

/// A character, measured at the text's full size.
struct Item {
    StyledCharacter character;
    Glyph glyph;
    const Sprite* sprite = nullptr;
    float kerning = 0;  ///< towards the item before it
    float advance = 0;
};

// A run of items from `begin` up to but not including `end`, without the spaces that trail it.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;  ///< of its largest character
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 extent{0};
    bool splitsWord = false;
};

Vec2 SpriteExtent(const Item& item, const TextStyle& style) {
    const Vec2 native = item.sprite->NativeSize();
    // Height follows the text and width keeps the sprite's proportions. At size 48 and a
    // `spriteSize` of 1.05, a sprite of 100 by 50 becomes 100.8 by 50.4.
    return native / native.y * item.character.size * style.spriteSize;
}

std::vector<Item> Measure(std::string_view richText, const TextStyle& style, const Font& font) {
    std::vector<Item> items;
    for (const StyledCharacter& character : ParseRichText(richText, style.size)) {
        Item item{character};
        if (character.sprite >= 0) {
            // An index beyond the list takes no room and draws nothing.
            if (character.sprite >= std::ssize(style.sprites)) continue;
            item.sprite = style.sprites[character.sprite];
            item.advance = SpriteExtent(item, style).x + 2 * kSpriteGap * character.size;
        } else if (character.code != U'\n') {
            item.glyph = font.GlyphOf(character.code);
            item.advance = (item.glyph.advance + (character.bold ? 2 * kBoldWeight : 0)) * character.size;
            // Outlines eat into the gap between words.
            if (character.code == U' ') item.advance += style.outline / 2 * character.size;
            // Kerning pairs glyph indices of one font. Sprites and breaks have no font, so nothing
            // is kerned against them.
            if (!items.empty() && items.back().glyph.font == item.glyph.font) {
                item.kerning = item.glyph.font->Kerning(items.back().glyph.index, item.glyph.index) * character.size;
            }
        }
        items.push_back(item);
    }
    return items;
}

bool IsSpace(const Item& item) {
    return item.character.code == U' ';
}
bool IsBreak(const Item& item) {
    return item.character.code == U'\n';
}

/// Spaces at a line's end take no room.
Line MakeLine(const std::vector<Item>& items, size_t begin, size_t end, float emptySize) {
    while (end > begin && IsSpace(items[end - 1])) --end;
    // A line without items, or with spaces only, still takes the height of the style's size.
    Line line{begin, end, 0, begin == end ? emptySize : 0};
    for (size_t i = begin; i < end; ++i) {
        line.width += items[i].advance + (i > begin ? items[i].kerning : 0);
        line.size = std::max(line.size, items[i].character.size);
    }
    return line;
}

// Fills each line as far as it goes. With letters 30 wide, a space of 10 and a width of 100, "aa
// bb" reaches 130 at the last letter, so the line ends before "bb" and the next begins there.
Paragraph BreakLines(const std::vector<Item>& items, const TextStyle& style, float width) {
    Paragraph paragraph;
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin;
        size_t wordStart = begin;
        for (float pen = 0; end < items.size() && !IsBreak(items[end]); ++end) {
            pen += items[end].advance + (end > begin ? items[end].kerning : 0);
            if (IsSpace(items[end])) {
                wordStart = end + 1;
            } else if (style.wrap && pen > width * kSlack && end > begin) {
                // No space has passed since the line began, so the word alone is too wide and is
                // cut where it overflows.
                paragraph.splitsWord |= wordStart == begin;
                if (wordStart > begin) end = wordStart;
                break;
            }
        }
        const Line& line = paragraph.lines.emplace_back(MakeLine(items, begin, end, style.size));
        paragraph.extent = {std::max(paragraph.extent.x, line.width),
                            paragraph.extent.y + line.size * style.lineHeight};
        // A break is skipped, as it belongs to no line. One that ends the text therefore starts no
        // further line.
        begin = end < items.size() && IsBreak(items[end]) ? end + 1 : end;
    }
    return paragraph;
}

/// The largest share of the full size at which the text fits with every word whole, or else the least allowed.
float FittingScale(const std::vector<Item>& items, const TextStyle& style, Vec2 room) {
    const auto fits = [&](float scale) {
        // A scale of 0.5 in a room 300 wide is tested by breaking the full-size items at 600.
        const Paragraph paragraph = BreakLines(items, style, room.x / scale);
        const Vec2 extent = paragraph.extent * scale;
        return !paragraph.splitsWord && extent.x <= room.x * kSlack && extent.y <= room.y * kSlack;
    };
    // Without a smaller minimum the text keeps its size even where it overflows.
    if (style.minSize <= 0 || style.minSize >= style.size || fits(1)) return 1;
    float low = style.minSize / style.size;
    float high = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view richText, const TextStyle& style, const Rect& box) {
    const Font& font = style.font ? *style.font : Font::Load(Font::kHeading);
    const std::vector<Item> items = Measure(richText, style, font);
    const float scale = FittingScale(items, style, box.Size());
    // The width must be the one `FittingScale` tested, or the lines could break elsewhere.
    const Paragraph paragraph = BreakLines(items, style, box.Size().x / scale);

    // The share of the spare room that lies to the left of the text, and above it.
    const float left = static_cast<int>(style.align) * 0.5f;
    // Relies on the enumerators counting 0, 1, 2 in their order, which gives shares of 0, 0.5 and
    // 1.
    const float above = static_cast<int>(style.verticalAlign) * 0.5f;
    const Vec2 extent = paragraph.extent * scale;
    // The y axis points up, so the lower corner takes the share below the text. A text larger than
    // its box has negative spare room, and a centred one overflows equally on both sides.
    const Vec2 corner = box.min + (box.Size() - extent) * Vec2{left, 1 - above};

    TextLayout layout;
    layout.bounds = {corner, corner + extent};
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    layout.size = style.size * scale;
    float top = layout.bounds.max.y;
    for (const Line& line : paragraph.lines) {
        const float height = line.size * scale * style.lineHeight;
        const float middle = top - height / 2;
        // The baseline lies half a capital's height below the line's middle: 14 for a cap height
        // of 0.7 at size 40.
        Vec2 pen{corner.x + (extent.x - line.width * scale) * left, middle - font.CapHeight() * line.size * scale / 2};
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (i > line.begin) pen.x += item.kerning * scale;
            if (item.sprite) {
                // The advance holds a gap on either side, so its centre is the sprite's centre
                // too.
                const Vec2 center{pen.x + item.advance * scale / 2, middle};
                const Vec2 half = SpriteExtent(item, style) * scale / 2.0f;
                layout.sprites.push_back({item.sprite, {center - half, center + half}});
            } else if (!IsSpace(item)) {
                const StyledCharacter& character = item.character;
                layout.glyphs.push_back({item.glyph, pen, character.size * scale, character.color, character.bold});
            }
            // Spaces place nothing but still move the pen.
            pen.x += item.advance * scale;
        }
        top -= height;
    }
    return layout;
}

}  // namespace tuskwatch
