/*
 * Packs glyph pictures into texture pages as they are first asked for, and remembers where each
 * one went. Rows fill from left to right and only the last page takes new glyphs. Entries point
 * into `_pages`, a deque, because its elements stay put when another page is added.
 */
#include "engine/canvas/text/GlyphAtlas.h"

namespace tuskwatch {
namespace {

/// Holds the printable ASCII of both fonts.
constexpr Vec2Int kPageSize{1024, 1280};

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph) {
    const auto [entry, isNew] = _entries.try_emplace({glyph.font, glyph.index});
    if (isNew) entry->second = Add(glyph.font->Render(glyph.index));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphPicture& picture) {
    if (picture.field.pixels.empty()) return {};
    const Vec2Int size = picture.field.size;
    // A full row ends here: the next starts below its tallest glyph, with its own height counted
    // from 0.
    if (_cursor.x + size.x > kPageSize.x) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _cursor.y + size.y > kPageSize.y) {
        _pages.emplace_back(kPageSize);
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    const Vec2Int at = _cursor;
    _pages.back().Write(at, size, picture.field.pixels);
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return {&_pages.back(), {Vec2(at), Vec2(at + size)}, picture.box};
}

}  // namespace tuskwatch
