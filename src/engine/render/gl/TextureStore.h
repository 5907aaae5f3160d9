#pragma once

#include <future>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SpriteAtlas.h"

namespace tuskwatch {

class Texture;

/// Holds pictures on the GPU. The shared pages of all atlases are stacked in the layers of one array texture, so
/// sprites never split a batch. A large picture has a texture of its own, which may be given up once it is out of use.
class TextureStore {
public:
    /// The middle of the plain white patch.
    static constexpr Rect kWhiteTexels{Vec2{AtlasPage::kCell}, Vec2{AtlasPage::kCell}};

    /// `topLevel` levels of detail are left out at the top, where the screen is too small ever to show them.
    explicit TextureStore(int topLevel = 0);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    void BeginFrame() {
        ++_frame;
        _preparedTexels = 0;
    }
    /// The sharpest level of detail that is kept. Levels count from the full size, whichever are kept.
    int TopLevel() const { return _topLevel; }
    /// Gives the page a place if need be. Its pixels are there after the next `Flush`, which is due in this frame.
    const PagePlace& Use(AtlasPage& page) {
        if (!page.place) Place(page);
        _arrays[page.place->texture].lastUse = _frame;
        return *page.place;
    }
    /// Decodes and uploads the pages that have been given a place, and those prepared whose decoding has ended, as many
    /// of those as a frame has room for.
    void Flush();
    /// Has the decoder's thread decode the page unless it is on the GPU. `Flush` brings it there once it is decoded, a
    /// few pages a frame; a frame that draws it before then decodes it itself. Its atlas is then not announced by
    /// `TakeNewAtlases`: prepare all of its pages.
    void Prepare(AtlasPage& page);
    /// Whether some page is being decoded still, or waits for its upload.
    bool IsPreparing() const { return !_decoding.empty(); }
    const PagePlace& White() const { return _white; }
    /// The atlases whose first page has been used since the last call.
    std::vector<const SpriteAtlas*> TakeNewAtlases() { return std::exchange(_newAtlases, {}); }

    /// These two bind to the active texture unit.
    void BindPictures(int texture) const;
    void BindGlyphs(const Texture& texture);

private:
    struct ArrayTexture {
        unsigned name = 0;
        AtlasPage* page = nullptr;  ///< the large picture that it holds
        int64_t lastUse = 0;
    };
    struct GlyphTexture {
        Ref<const Texture> source;
        unsigned name = 0;
    };

    void Place(AtlasPage& page);
    PagePlace PlaceShared(int rows);
    PagePlace PlaceAlone(AtlasPage& page);
    void GrowShared(size_t layers);
    void DropStalePictures();
    PictureLevels LevelsOf(const AtlasPage& page);
    void PlaceDecoded();
    void Write(const PagePlace& place, const PictureLevels& levels) const;

    std::vector<ArrayTexture> _arrays;  ///< the shared one first
    std::vector<int> _rowsTaken;        ///< of each of its layers
    size_t _layers = 0;                 ///< that the GPU has made room for
    std::vector<const AtlasPage*> _waiting;
    std::vector<GlyphTexture> _glyphs;
    PagePlace _white;
    std::set<const SpriteAtlas*> _knownAtlases;
    std::vector<const SpriteAtlas*> _newAtlases;
    int64_t _frame = 0;
    int _topLevel = 0;
    int _preparedTexels = 0;  ///< uploaded in this frame
    /// Pages being prepared, in the order asked for.
    std::vector<std::pair<AtlasPage*, std::future<PictureLevels>>> _decoding;
    PictureDecoder _decoder;  ///< last, so that its thread ends first
};

}  // namespace tuskwatch
