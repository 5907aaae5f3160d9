#pragma once

#include <deque>
#include <map>

#include "engine/canvas/text/Font.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// The distance fields of the glyphs drawn so far, of all fonts, packed in rows on as few pages as hold them.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< null for a glyph without ink
        Rect texels;
        Rect box;  ///< ems from the pen
    };

    static GlyphAtlas& Get() { return Runtime::Local<GlyphAtlas>(); }

    /// Renders the glyph when it is first asked for.
    const Entry& Find(const Glyph& glyph);

private:
    Entry Add(const GlyphPicture& picture);

    std::map<std::pair<const Font*, unsigned>, Entry> _entries;
    std::deque<Texture> _pages;
    Vec2Int _cursor{0};
    int _rowHeight = 0;
};

}  // namespace tuskwatch
