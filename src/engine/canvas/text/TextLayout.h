#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/TextStyle.h"

namespace tuskwatch {

/// Where every glyph and inline sprite of a text stands in its box. Each line's capitals are centred in its height,
/// so a label sits in the middle of its button whatever the font.
struct TextLayout {
    struct PlacedGlyph {
        Glyph glyph;
        Vec2 pen{0};
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
    };

    struct PlacedSprite {
        const Sprite* sprite = nullptr;
        Rect box;
    };

    static TextLayout Of(std::string_view richText, const TextStyle& style, const Rect& box);

    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    Rect bounds;  ///< round all lines
    int lineCount = 0;
    float size = 0;  ///< the style's, after shrinking
};

/// How much a bold glyph is thickened on every side, in ems.
inline constexpr float kBoldWeight = 0.018f;

}  // namespace tuskwatch
