#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace tuskwatch {

class SpriteAtlas;

/// Where the GPU holds a page.
struct PagePlace {
    int texture = 0;  ///< numbered by the texture store
    int layer = 0;
    int row = 0;
    Vec2 texelSize{0};  ///< in texture coordinates
};

/// One picture file of an atlas. Its colours are premultiplied by their alpha.
struct AtlasPage {
    /// Shared pages are this wide and at most this high. All of them are drawn from one texture.
    static constexpr int kSharedSize = 1024;
    /// Sprites keep far enough apart for this many levels of detail.
    static constexpr int kMipLevels = 4;
    /// Page sizes and sprite cells are multiples of this, so that no texel of any level spans two sprites.
    static constexpr int kCell = 1 << (kMipLevels - 1);

    /// Raises `ContentError`.
    Bitmap Decode() const;

    const SpriteAtlas* atlas = nullptr;
    std::string key;
    Vec2Int size{0};
    bool shared = false;             ///< otherwise it is one large picture, with a texture of its own
    std::optional<PagePlace> place;  ///< while it is on the GPU
};

/// The sprites of one top folder of `content/art`. A page is decoded when it is first drawn, or by `Preload`.
class SpriteAtlas {
public:
    using Answer = std::function<void(const SpriteAtlas*)>;
    static constexpr std::string_view kKeyPrefix = "atlases/";

    /// Content key of the index of the atlas of that name. Its pages are `<key>/0`, `<key>/1` and so on.
    static std::string KeyOf(std::string_view name) { return std::string(kKeyPrefix).append(name); }
    /// Takes the name or the content key. Raises `ContentError`.
    static const SpriteAtlas& Load(std::string_view name);
    static const SpriteAtlas* Find(std::string_view name);
    /// Of every atlas in the content.
    static std::vector<std::string> Names();
    /// Raised once for each atlas, with its name, after the first frame that drew from it, unless it was prepared. The
    /// atlas that a listener answers with is preloaded; without an answer, its pages go on loading one by one.
    static Signal<std::string, Answer>& OnRequested();

    explicit SpriteAtlas(std::string name);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    const std::string& Name() const { return _name; }
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }
    const std::deque<AtlasPage>& Pages() const { return _pages; }
    /// Decodes and uploads every page now, to spare a later frame. Does nothing where nothing is drawn.
    void Preload() const;
    /// The same for one page, by its index.
    void Preload(size_t page) const;
    /// Has the pages decoded on another thread and brought to the GPU a few a frame, so that no frame waits for them
    /// unless it draws one before then. Does nothing where nothing is drawn.
    void Prepare() const;

private:
    std::string _name;
    mutable std::deque<AtlasPage> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace tuskwatch
