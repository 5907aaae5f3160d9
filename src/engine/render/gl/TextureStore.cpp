#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include "engine/flow/Guard.h"
#include "engine/render/Texture.h"
#include "engine/scene/Content.h"

namespace tuskwatch {
namespace {

constexpr int kShared = 0;
constexpr int kWhiteSide = 2 * AtlasPage::kCell;
/// Taller than a page, so that the white patch does not take a layer to itself.
constexpr Vec2Int kLayer{AtlasPage::kSharedSize, AtlasPage::kSharedSize + kWhiteSide};
/// Large pictures that are out of use are kept up to this many pixels.
constexpr int kStalePixels = 3'500'000;
/// Of the prepared pages, a frame uploads those that fit in this many texels, and one at least. An upload takes about
/// a millisecond for each million on a software rasteriser.
constexpr int kPreparedTexelsAFrame = 1'500'000;

GLuint NewTexture(GLenum kind, GLint minFilter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(kind, name);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// Blending two levels would add half to the cost of every pixel on a software rasteriser. The texture's own levels
/// start at `topLevel`.
GLuint NewArray(Vec2Int size, size_t layers, int topLevel) {
    const GLuint name = NewTexture(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, AtlasPage::kMipLevels - topLevel, GL_RGBA8, size.x >> topLevel,
                   size.y >> topLevel, static_cast<GLsizei>(layers));
    return name;
}

size_t LayersForWholePack() {
    size_t rows = 0;
    for (const std::string& name : SpriteAtlas::Names()) {
        for (const AtlasPage& page : SpriteAtlas::Load(name).Pages()) rows += page.shared ? page.size.y : 0;
    }
    // One for the remainder, and one for the gaps that pages leave.
    return rows / AtlasPage::kSharedSize + 2;
}

PictureLevels LevelsOfWhite(int topLevel) {
    PictureLevels levels;
    for (int level = topLevel; level < AtlasPage::kMipLevels; ++level) {
        Bitmap patch(Vec2Int{kWhiteSide >> level});
        std::ranges::fill(patch.bytes, 255);
        levels.push_back(std::move(patch));
    }
    return levels;
}

/// Where a page cannot be read: reported once, it stays transparent.
PictureLevels Blank(const AtlasPage& page, const std::exception& error, int topLevel) {
    if (dynamic_cast<const std::invalid_argument*>(&error)) {
        LogException(nullptr, ContentError(fmt::format("{}: {}", page.key, error.what())));
    } else {
        LogException(nullptr, error);
    }
    PictureLevels levels;
    for (int level = topLevel; level < AtlasPage::kMipLevels; ++level) levels.emplace_back(page.size >> level);
    return levels;
}

int TexelsOf(const PictureLevels& levels) {
    int texels = 0;
    for (const Bitmap& level : levels) texels += level.size.x * level.size.y;
    return texels;
}

}  // namespace

TextureStore::TextureStore(int topLevel) : _arrays(1), _topLevel(topLevel) {
    _white = PlaceShared(kWhiteSide);
}

TextureStore::~TextureStore() {
    for (const ArrayTexture& texture : _arrays) glDeleteTextures(1, &texture.name);
    for (const GlyphTexture& texture : _glyphs) glDeleteTextures(1, &texture.name);
}

void TextureStore::Flush() {
    if (_layers == 0) {
        // No more than the first screen needs: clearing the memory for the whole pack would hold it up.
        GrowShared(_rowsTaken.size());
        Write(_white, LevelsOfWhite(_topLevel));
    } else if (_layers < _rowsTaken.size()) {
        // Growing holds two copies for a moment, so it is done once, while the old one is small.
        GrowShared(std::max(_rowsTaken.size(), LayersForWholePack()));
    }
    for (const AtlasPage* page : std::exchange(_waiting, {})) Write(*page->place, LevelsOf(*page));
    PlaceDecoded();
}

void TextureStore::Prepare(AtlasPage& page) {
    _knownAtlases.insert(page.atlas);
    const bool underway =
        std::ranges::find(_decoding, &page, &decltype(_decoding)::value_type::first) != _decoding.end();
    if (page.place || underway) return;
    // The content is read on this thread: only the decoding leaves it.
    _decoding.emplace_back(
        &page, _decoder.Decode(Content::Source().Read(page.key), page.size, AtlasPage::kMipLevels, _topLevel));
}

PictureLevels TextureStore::LevelsOf(const AtlasPage& page) {
    try {
        const auto underway = std::ranges::find(_decoding, &page, &decltype(_decoding)::value_type::first);
        if (underway != _decoding.end()) {
            std::future<PictureLevels> levels = std::move(underway->second);
            _decoding.erase(underway);
            // One that is still queued could wait behind others: it is decoded here, as if never prepared.
            if (levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return levels.get();
        }
        return DecodeLevels(Content::Source().Read(page.key), page.size, AtlasPage::kMipLevels, _topLevel);
    } catch (const std::exception& error) {
        return Blank(page, error, _topLevel);
    }
}

void TextureStore::PlaceDecoded() {
    while (!_decoding.empty() && _preparedTexels < kPreparedTexelsAFrame) {
        AtlasPage* const page = _decoding.front().first;
        if (_decoding.front().second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Placed as if it had been drawn, so that it counts as in use until the next frame.
        page->place = page->shared ? PlaceShared(page->size.y) : PlaceAlone(*page);
        if (page->shared && _layers < _rowsTaken.size()) GrowShared(std::max(_rowsTaken.size(), LayersForWholePack()));
        const PictureLevels decoded = LevelsOf(*page);
        _preparedTexels += TexelsOf(decoded);
        Write(*page->place, decoded);
    }
}

void TextureStore::Place(AtlasPage& page) {
    page.place = page.shared ? PlaceShared(page.size.y) : PlaceAlone(page);
    _waiting.push_back(&page);
    if (_knownAtlases.insert(page.atlas).second) _newAtlases.push_back(page.atlas);
}

PagePlace TextureStore::PlaceShared(int rows) {
    size_t layer = 0;
    while (layer < _rowsTaken.size() && _rowsTaken[layer] + rows > kLayer.y) ++layer;
    if (layer == _rowsTaken.size()) _rowsTaken.push_back(0);
    const int row = std::exchange(_rowsTaken[layer], _rowsTaken[layer] + rows);
    return {kShared, static_cast<int>(layer), row, 1.0f / Vec2(kLayer)};
}

void TextureStore::GrowShared(size_t layers) {
    const GLuint old = std::exchange(_arrays[kShared].name, NewArray(kLayer, layers, _topLevel));
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int layer = 0; std::cmp_less(layer, _layers); ++layer) {
        for (int level = _topLevel; level < AtlasPage::kMipLevels; ++level) {
            const int own = level - _topLevel;
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, own, layer);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, own, 0, 0, layer, 0, 0, kLayer.x >> level, kLayer.y >> level);
        }
    }
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &old);
    _layers = layers;
}

PagePlace TextureStore::PlaceAlone(AtlasPage& page) {
    DropStalePictures();
    // The shared array has no name either until the first flush.
    auto free = std::ranges::find(_arrays.begin() + kShared + 1, _arrays.end(), 0u, &ArrayTexture::name);
    if (free == _arrays.end()) free = _arrays.emplace(free);
    *free = {NewArray(page.size, 1, _topLevel), &page, _frame};
    return {static_cast<int>(free - _arrays.begin()), 0, 0, 1.0f / Vec2(page.size)};
}

void TextureStore::DropStalePictures() {
    std::vector<ArrayTexture*> stale;
    for (ArrayTexture& texture : _arrays) {
        if (texture.page && texture.lastUse < _frame - 1) stale.push_back(&texture);
    }
    std::ranges::sort(stale, std::greater{}, &ArrayTexture::lastUse);
    int pixels = 0;
    for (ArrayTexture* texture : stale) {
        pixels += texture->page->size.x * texture->page->size.y;
        if (pixels <= kStalePixels) continue;
        glDeleteTextures(1, &texture->name);
        texture->page->place.reset();
        *texture = {};
    }
}

void TextureStore::Write(const PagePlace& place, const PictureLevels& levels) const {
    BindPictures(place.texture);
    for (size_t own = 0; own < levels.size(); ++own) {
        const Bitmap& bitmap = levels[own];
        const int level = _topLevel + static_cast<int>(own);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(own), 0, place.row >> level, place.layer, bitmap.size.x,
                        bitmap.size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    }
}

void TextureStore::BindPictures(int texture) const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _arrays[texture].name);
}

void TextureStore::BindGlyphs(const Texture& texture) {
    const Vec2Int size = texture.Size();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto known = std::ranges::find_if(_glyphs, [&](const GlyphTexture& held) { return held.source == &texture; });
    if (known != _glyphs.end()) {
        glBindTexture(GL_TEXTURE_2D, known->name);
    } else {
        _glyphs.push_back({&texture, NewTexture(GL_TEXTURE_2D, GL_LINEAR)});
        const std::vector<uint8_t> zeros(static_cast<size_t>(size.x) * size.y);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
        texture._firstChangedRow = 0;
    }
    const int first = std::exchange(texture._firstChangedRow, size.y);
    const int rows = static_cast<int>(texture._pixels.size()) / size.x - first;
    if (rows <= 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, rows, GL_RED, GL_UNSIGNED_BYTE,
                    &texture._pixels[first * size.x]);
}

}  // namespace tuskwatch
