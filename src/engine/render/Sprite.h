#pragma once

#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace tuskwatch {

struct AtlasPage;
class Value;

/// The edges of a sprite that nine-slicing does not stretch, in canvas pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture in an atlas. It lives as long as the runtime, so a plain pointer to one is safe.
class Sprite {
public:
    /// Raises `ContentError` when there is none. Reads the atlas's index only, never its pixels.
    static const Sprite& Load(std::string_view key);
    static const Sprite* Find(std::string_view key);

    /// From its entry in an atlas's index.
    Sprite(std::string key, const Value& entry, AtlasPage& page);

    const std::string& Key() const { return _key; }
    /// In canvas pixels, which are the units of its sheet.
    Vec2 NativeSize() const { return _nativeSize; }
    /// Canvas pixels in one world unit.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 WorldSize() const { return _nativeSize / _pixelsPerUnit; }
    /// As shares of its size, from the bottom left. It may lie outside.
    Vec2 Pivot() const { return _pivot; }
    /// Its rectangle about the pivot, in world units.
    const Rect& WorldRect() const { return _worldRect; }
    /// Where the pivot lies in its sheet, in world units with y upwards.
    Vec2 SheetPosition() const { return _sheetPosition; }
    const SpriteBorder& Border() const { return _border; }
    bool HasBorder() const { return _border != SpriteBorder{}; }
    /// At a point given as shares of its size from the bottom left; 0 outside. The first call decodes its page.
    float AlphaAt(Vec2 share) const;
    /// Its premultiplied pixels, decoded anew.
    Bitmap Pixels() const;

    AtlasPage& Page() const { return *_page; }
    /// Its place on the page, from the top left.
    const Rect& Texels() const { return _texels; }
    /// The empty margin, as shares of its size, that may be drawn with it so that its edges stay soft.
    Vec2 Margin() const { return _margin; }

private:
    AtlasPage* _page;
    Rect _texels;
    Rect _worldRect;
    Vec2 _margin{0};
    Vec2 _nativeSize{0};
    Vec2 _pivot{0};
    Vec2 _sheetPosition{0};
    float _pixelsPerUnit = 1;
    SpriteBorder _border;
    std::string _key;
    mutable std::vector<uint8_t> _alpha;  ///< empty until a hit test asks
};

}  // namespace tuskwatch
