#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace tuskwatch {

/// A single-channel picture that is filled while the game runs: a page of signed-distance glyphs.
/// It starts as zeros. Changed rows reach the GPU when it is next drawn.
class Texture : public Entity {
public:
    explicit Texture(Vec2Int size) : _size(size) {}

    Vec2Int Size() const { return _size; }
    /// Copies `size.x * size.y` bytes, top row first, to the place whose top left is `at`. Raises if they do not fit.
    void Write(Vec2Int at, Vec2Int size, std::span<const uint8_t> pixels);

private:
    friend class TextureStore;

    Vec2Int _size;
    std::vector<uint8_t> _pixels;  ///< down to the last row that was written
    mutable int _firstChangedRow = 0;
};

}  // namespace tuskwatch
