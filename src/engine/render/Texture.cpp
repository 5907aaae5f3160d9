/*
 * Copies blocks of bytes into a CPU-side picture and notes the topmost changed row, from which
 * TextureStore uploads when it next binds the texture.
 */
#include "engine/render/Texture.h"

namespace tuskwatch {

void Texture::Write(Vec2Int at, Vec2Int size, std::span<const uint8_t> pixels) {
    const Vec2Int end = at + size;
    if (std::min({at.x, at.y, size.x, size.y}) < 0 || end.x > _size.x || end.y > _size.y ||
        pixels.size() < static_cast<size_t>(size.x) * size.y) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    // Grows only to the lowest row written: 10 rows at y 20 need 30 whole rows, and new bytes are
    // zero.
    _pixels.resize(std::max(_pixels.size(), static_cast<size_t>(end.y) * _size.x));
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(pixels.begin() + y * size.x, size.x, _pixels.begin() + (at.y + y) * _size.x + at.x);
    }
    _firstChangedRow = std::min(_firstChangedRow, at.y);
}

}  // namespace tuskwatch
