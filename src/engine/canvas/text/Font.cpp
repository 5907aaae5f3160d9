/*
 * Opens typefaces with FreeType and turns their glyphs into distance fields. `Load` keeps one font
 * per key for the runtime, `GlyphOf` settles which font and index stand for a character and
 * remembers it, and `Render` draws an index of its own font. Metrics are read in font units and
 * handed out in ems. The face has a single glyph slot that the next load overwrites, so each
 * method takes what it needs from the slot before anything else is loaded.
 */
#include "engine/canvas/text/Font.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/scene/Content.h"

namespace tuskwatch {
namespace {

constexpr int kFieldPixelsPerEm = 64;
/// A glyph is filled this much larger than its field. Measuring from the fill, and not from the contours, is fast and
/// is not misled by contours that overlap.
constexpr int kOversampling = 3;
constexpr int kSubpixels = 64;

}  // namespace

const Font& Font::Load(std::string_view key) {
    auto& fonts = Runtime::Local<std::map<std::string, Font, std::less<>>>();
    const auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    return fonts.try_emplace(std::string(key), key, Content::Source().Read(key)).first->second;
}

Font::Font(std::string_view key, std::string bytes)
    : _fallbackKey(key == kBody ? kHeading : kBody), _bytes(std::move(bytes)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::bad_alloc();
    _library.reset(library);
    // FreeType reads the face from these bytes without copying them, so `_bytes` must stay
    // unchanged while the face is open. `_library` is declared after it and is therefore destroyed
    // first.
    const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(_bytes.size()), 0, &_face) != 0 ||
        FT_Set_Pixel_Sizes(_face, 0, kFieldPixelsPerEm * kOversampling) != 0) {
        throw ContentError(std::string(key) + " is no font");
    }
    if (FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE) == 0) {
        _capHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
    }
}

void Font::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

const Glyph& Font::GlyphOf(char32_t code) const {
    const auto found = _glyphs.find(code);
    if (found != _glyphs.end()) return found->second;
    Glyph glyph = Find(code);
    // Index 0 is the font's missing glyph. The other font is asked through `Find`, not `GlyphOf`,
    // or two fonts lacking the same character would ask each other without end.
    if (glyph.index == 0 && Content::Source().Contains(_fallbackKey)) glyph = Load(_fallbackKey).Find(code);
    // Some languages group digits with a narrow space.
    if (glyph.index == 0) glyph = Find(code == U'\u202f' ? U' ' : U'?');
    return _glyphs[code] = glyph;
}

Glyph Font::Find(char32_t code) const {
    const unsigned index = FT_Get_Char_Index(_face, code);
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) != 0) return {this};
    return {this, index, static_cast<float>(_face->glyph->advance.x) / _face->units_per_EM};
}

float Font::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

GlyphPicture Font::Render(unsigned index) const {
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = _face->glyph->outline;
    if (outline.n_points == 0) return {};

    constexpr int kUnitsPerFieldPixel = kOversampling * kSubpixels;
    constexpr float kMargin = kReach * kFieldPixelsPerEm;
    FT_BBox ink{};
    FT_Outline_Get_CBox(&outline, &ink);
    // An outline unit is 1/64 of a fill pixel, so 192 make one field pixel. Ink from 0 to 1920
    // units spans 10 field pixels, and with the margin of 16 the box runs from -16 to 26.
    const Vec2Int min = glm::floor(Vec2(ink.xMin, ink.yMin) / float{kUnitsPerFieldPixel} - kMargin);
    const Vec2Int max = glm::ceil(Vec2(ink.xMax, ink.yMax) / float{kUnitsPerFieldPixel} + kMargin);

    GreyImage coverage{(max - min) * kOversampling};
    coverage.pixels.resize(coverage.size.x * coverage.size.y);
    FT_Bitmap target{};
    target.width = coverage.size.x;
    target.rows = coverage.size.y;
    target.pitch = coverage.size.x;
    target.buffer = coverage.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // The bitmap begins at the origin, so the box's lower left corner is moved there.
    FT_Outline_Translate(&outline, -min.x * kUnitsPerFieldPixel, -min.y * kUnitsPerFieldPixel);
    if (FT_Outline_Get_Bitmap(_library.get(), &outline, &target) != 0) return {};

    return {DistanceField(coverage, kOversampling, kMargin),
            {Vec2(min) / float{kFieldPixelsPerEm}, Vec2(max) / float{kFieldPixelsPerEm}}};
}

}  // namespace tuskwatch
