/*
 * Finds sprites by key, works out their geometry from an index entry and reads their pixels back.
 * Finding one loads its whole atlas, which builds all the sprites in its index. Pixel reads decode
 * the entire page and crop it.
 */
#include "engine/render/Sprite.h"

#include "engine/render/AtlasIndex.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Content.h"

namespace tuskwatch {

const Sprite* Sprite::Find(std::string_view key) {
    // The atlas is named by what comes before the first slash; a key without one is taken whole.
    const SpriteAtlas* atlas = SpriteAtlas::Find(key.substr(0, key.find('/')));
    if (!atlas) return nullptr;
    const auto found = atlas->Sprites().find(key);
    return found == atlas->Sprites().end() ? nullptr : &found->second;
}

const Sprite& Sprite::Load(std::string_view key) {
    const Sprite* sprite = Find(key);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", key));
    return *sprite;
}

Sprite::Sprite(std::string key, const Value& entry, AtlasPage& page) : _page(&page), _key(std::move(key)) {
    const Vec2 texels = IndexPair(entry, "texels", 2);
    _texels.min = IndexPair(entry, "texels");
    _texels.max = _texels.min + texels;
    // Refusing sizes under one texel also keeps the margin below from being divided by zero.
    if (std::min(texels.x, texels.y) < 1 || !Rect{Vec2{0}, page.size}.Contains(_texels.min) ||
        !Rect{Vec2{0}, page.size}.Contains(_texels.max)) {
        throw std::invalid_argument(_key + " lies outside its page");
    }
    _margin = IndexMember(entry, "margin").AsFloat() / texels;
    _pixelsPerUnit = IndexMember(entry, "ppu").AsFloat();
    _nativeSize = IndexPair(entry, "rect", 2);

    // The index speaks the sheet's language, with y downwards.
    const Vec2 pivot = IndexPair(entry, "pivot");
    // A rect at (100, 50) of 40 by 20 with its pivot at (120, 70) gives (0.5, 1) from the top
    // left, so (0.5, 0) from the bottom left. At 10 pixels per unit the world rect runs from (-2,
    // 0) to (2, 2).
    const Vec2 fromTopLeft = (pivot - IndexPair(entry, "rect")) / _nativeSize;
    _pivot = {fromTopLeft.x, 1 - fromTopLeft.y};
    _sheetPosition = Vec2{pivot.x, -pivot.y} / _pixelsPerUnit;
    _worldRect = {-_pivot * WorldSize(), (1.0f - _pivot) * WorldSize()};

    const Vec2 leftTop = IndexPair(entry, "border");
    const Vec2 rightBottom = IndexPair(entry, "border", 2);
    _border = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
}

float Sprite::AlphaAt(Vec2 share) const {
    if (!Rect{Vec2{0}, Vec2{1}}.Contains(share)) return 0;
    // Kept after the first call, so that later ones decode nothing.
    if (_alpha.empty()) {
        const Bitmap pixels = Pixels();
        for (size_t i = 3; i < pixels.bytes.size(); i += 4) _alpha.push_back(pixels.bytes[i]);
    }
    const Vec2Int size = _texels.Size();
    // Rows run from the top, hence the flip. A share of exactly 1 would land one past the end, at
    // 64 of 64 texels, so it is held to 63.
    const Vec2Int texel = glm::min(Vec2Int(Vec2{share.x, 1 - share.y} * _texels.Size()), size - 1);
    return _alpha[texel.y * size.x + texel.x] / 255.0f;
}

Bitmap Sprite::Pixels() const {
    return _page->Decode().Cropped(_texels.min, _texels.Size());
}

}  // namespace tuskwatch
