/*
 * Keeps a text with its style, and paints it from a layout that is made on demand. The setters
 * drop the layout, and `LayoutIn` makes it again when it is missing or was made for another box.
 * `PaintText` then draws shadows, outlines, fills and sprites in that order. Fill, bold and
 * outline all come from the same distance field, cut at different values.
 */
#include "engine/canvas/text/TextBlock.h"

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/RichText.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

// Together with the bold weight of 0.018 this stays below the field's reach of 0.25, so the
// outline's edge still has a distance to be found at.
constexpr float kWidestOutline = 0.2f;
/// Ems drawn beyond the ink, in which its edge fades.
constexpr float kSoftEdge = 0.08f;

/// The value of a glyph's distance field this many ems outside its edge.
float FieldValueAt(float ems) {
    // The edge itself gives 0.5, the full reach of 0.25 outside gives 0, and as far inside gives
    // 1.
    return 0.5f - ems / (2 * Font::kReach);
}

/// Draws a glyph grown by `outline` ems, with as little of its picture's margin as that needs.
void AddGlyph(DrawList& list, const Affine& toWorld, const TextLayout::PlacedGlyph& placed, Vec2 offset, float outline,
              Color fill, Color outlineColor) {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Get().Find(placed.glyph);
    if (!entry.page) return;
    const float weight = placed.bold ? kBoldWeight : 0;
    // A plain fill can drop 0.25 - 0.08 = 0.17 ems of margin on every side, an outline of 0.11
    // only 0.06. When more is needed than the margin holds, nothing is trimmed.
    const float spare = std::max(0.0f, Font::kReach - weight - outline - kSoftEdge);
    const float texelsPerEm = entry.texels.Size().x / entry.box.Size().x;
    // Bold grows the glyph to the left too, so it is moved right by that much. `Measure` adds
    // twice the weight to its advance to make room.
    const Vec2 pen = placed.pen + (offset + Vec2{weight, 0}) * placed.size;
    // The quad and its texels are trimmed by the same length in ems, or the glyph would be
    // stretched.
    list.AddGlyph(*entry.page, toWorld,
                  {pen + (entry.box.min + spare) * placed.size, pen + (entry.box.max - spare) * placed.size},
                  {entry.texels.min + spare * texelsPerEm, entry.texels.max - spare * texelsPerEm},
                  {.color = fill,
                   .outlineColor = outlineColor,
                   .edge = FieldValueAt(weight),
                   .outlineEdge = FieldValueAt(weight + outline),
                   .perTexel = 1 / (2 * Font::kReach * texelsPerEm)});
}

}  // namespace

void TextBlock::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

std::string TextBlock::PlainText() const {
    return StripTags(_text);
}

void TextBlock::SetStyle(TextStyle style) {
    _style = std::move(style);
    _layout.reset();
}

void TextBlock::SetFontSize(float size) {
    // The new size is stored either way; the layout goes only if the old one differed.
    if (std::exchange(_style.size, size) != size) _layout.reset();
}

void TextBlock::DescribeText(Fields& fields) {
    fields("text", _text);
    fields.Optional("font", _style.font);
    fields("size", _style.size);
    fields("minSize", _style.minSize);
    fields("align", _style.align);
    fields("verticalAlign", _style.verticalAlign);
    fields("wrap", _style.wrap);
    fields("lineHeight", _style.lineHeight);
    fields("outline", _style.outline);
    fields("outlineColor", _style.outlineColor);
    fields("shadow", _style.shadow);
    fields("sprites", _style.sprites);
    fields("spriteSize", _style.spriteSize);
}

void TextBlock::CheckText(Checker& checker) const {
    checker.Require(_style.size > 0, "size", "must be above 0");
    checker.Require(_style.minSize >= 0 && _style.minSize <= _style.size, "minSize", "must be from 0 to the size");
    checker.Require(_style.outline >= 0 && _style.outline <= kWidestOutline, "outline",
                    fmt::format("must be from 0 to {} of the size", kWidestOutline));
    // `ssize` is signed, so the -1 of an ordinary character passes. Against an unsigned size it
    // would turn into a huge index.
    for (const StyledCharacter& character : ParseRichText(_text, _style.size)) {
        checker.Require(character.sprite < std::ssize(_style.sprites), "text", "shows a sprite that is not listed");
    }
}

const TextLayout& TextBlock::LayoutIn(const Rect& box) const {
    // Placements are in the box's own coordinates, so a box that only moved needs a new layout as
    // well.
    if (!_layout || box != _layoutBox) {
        _layout = TextLayout::Of(_text, _style, box);
        _layoutBox = box;
    }
    return *_layout;
}

void TextBlock::PaintText(DrawList& list, const Affine& toWorld, const Rect& box, Color color) const {
    if (color.a <= 0) return;
    const TextLayout& layout = LayoutIn(box);
    const auto fillOf = [&](const TextLayout::PlacedGlyph& glyph) {
        // A colour from a tag replaces the hue but still fades with the whole text.
        return glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    };
    // Outlines lie under their neighbours' fills and would show through, so they fade sooner.
    const auto inkOf = [&](const TextLayout::PlacedGlyph& glyph) {
        // The fill's alpha counts twice: at half fill the outline has a quarter of its own alpha.
        return _style.outlineColor.WithAlpha(_style.outlineColor.a * fillOf(glyph).a * fillOf(glyph).a);
    };

    // One pass after another, so that no outline covers a neighbour's fill.
    if (_style.shadow != Vec2{0}) {
        for (const auto& glyph : layout.glyphs) {
            // The shadow fades once more with the whole text: at an alpha of 0.5, without colour
            // tags, it is down to an eighth.
            const Color ink = inkOf(glyph).WithAlpha(inkOf(glyph).a * color.a);
            AddGlyph(list, toWorld, glyph, _style.shadow, _style.outline, ink, ink);
        }
    }
    if (_style.outline > 0) {
        for (const auto& glyph : layout.glyphs) {
            // Solid under a solid fill, to leave no seam; hollow under a fading one, which it would turn grey.
            const Color ink = inkOf(glyph);
            AddGlyph(list, toWorld, glyph, Vec2{0}, _style.outline, fillOf(glyph).a < 1 ? ink.WithAlpha(0) : ink, ink);
        }
    }
    for (const auto& glyph : layout.glyphs) AddGlyph(list, toWorld, glyph, Vec2{0}, 0, fillOf(glyph), fillOf(glyph));
    // Sprites keep their own colours and take only the alpha.
    for (const auto& placed : layout.sprites)
        list.AddQuad(placed.sprite, toWorld, placed.box, kWhite.WithAlpha(color.a));
}

}  // namespace tuskwatch
