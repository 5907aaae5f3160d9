#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"

namespace tuskwatch {

class Font;
class Sprite;

TUSKWATCH_ENUM(TextAlign, Left, Center, Right);
TUSKWATCH_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// How a text is set. Ems are shares of the size.
struct TextStyle {
    const Font* font = nullptr;  ///< the heading font when null
    float size = 48;
    float minSize = 0;  ///< when above 0, the text shrinks as far as this to fit its box
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    float lineHeight = 1.2f;  ///< ems
    float outline = 0.11f;    ///< ems
    Color outlineColor{0x2b / 255.0f, 0x1d / 255.0f, 0x1a / 255.0f};
    Vec2 shadow{0};                      ///< offset in ems of a copy in the outline's colour; none when zero
    std::vector<const Sprite*> sprites;  ///< what `<sprite=N>` shows
    float spriteSize = 1.05f;            ///< height in ems
};

}  // namespace tuskwatch
