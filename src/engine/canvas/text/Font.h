#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/canvas/text/DistanceField.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tuskwatch {

class Font;

/// One character's shape in one font. Lengths are in ems: shares of the text's size.
struct Glyph {
    const Font* font = nullptr;
    unsigned index = 0;
    float advance = 0;
};

/// A glyph's distance field, and the box that it covers in ems from the pen.
struct GlyphPicture {
    GreyImage field;
    Rect box;
};

/// A typeface. It is loaded once and lives as long as the runtime.
class Font {
public:
    static constexpr std::string_view kHeading = "fonts/heading";
    static constexpr std::string_view kBody = "fonts/body";
    /// How far from a glyph's edge its distance field tells distances, in ems.
    static constexpr float kReach = 0.25f;

    /// Raises `ContentError` when the font is missing or damaged.
    static const Font& Load(std::string_view key);
    Font(std::string_view key, std::string bytes);

    /// From the other font when this one lacks it; a question mark when both do.
    const Glyph& GlyphOf(char32_t code) const;
    float Kerning(unsigned left, unsigned right) const;
    float CapHeight() const { return _capHeight; }
    /// Empty for a glyph without ink.
    GlyphPicture Render(unsigned index) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    Glyph Find(char32_t code) const;

    std::string _fallbackKey;
    std::string _bytes;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;  ///< owns the face
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0.7f;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace tuskwatch
