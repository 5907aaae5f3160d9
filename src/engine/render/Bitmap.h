#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace tuskwatch {

/// Pixels in memory: four bytes each (red, green, blue, alpha), top row first.
struct Bitmap {
    Vec2Int size{0};
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(Vec2Int pixels) : size(pixels), bytes(static_cast<size_t>(pixels.x) * pixels.y * 4) {}

    /// Raises `std::invalid_argument` when the bytes are no PNG.
    static Bitmap DecodePng(std::string_view png);
    std::string EncodePng() const;
    /// Raises `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path) const;

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * size.x + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * size.x + x) * 4]; }
    Color Pixel(int x, int y) const;
    /// The part must lie inside.
    Bitmap Cropped(Vec2Int topLeft, Vec2Int pixels) const;
    /// Turns premultiplied alpha into straight alpha.
    void Unpremultiply();
    /// Copies `other` in with its top left at `corner`. What falls outside is left out.
    void Paste(const Bitmap& other, Vec2Int corner);
    /// Half as wide and high: each pixel is the mean of four.
    Bitmap Halved() const;
};

}  // namespace tuskwatch
