/*
 * Converts pictures between PNG and raw RGBA bytes, and edits those bytes. The operations work row
 * by row through `At`, which relies on `bytes` holding four bytes for each pixel of `size`.
 * `Unpremultiply` and `Paste` change the bitmap in place, while `Cropped` and `Halved` return a
 * new one.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

namespace tuskwatch {

Bitmap Bitmap::DecodePng(std::string_view png) {
    Bitmap bitmap;
    // Asking for 4 channels gives RGBA whatever the file holds. The pointer frees the pixels even
    // if the copy below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &bitmap.size.x, &bitmap.size.y, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::invalid_argument("is not a readable PNG");
    bitmap.bytes.assign(pixels.get(), pixels.get() + static_cast<size_t>(bitmap.size.x) * bitmap.size.y * 4);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // Flat colours pack a fifth smaller without row filters, and unpack twice as fast.
    [[maybe_unused]] static const int filter = stbi_write_force_png_filter = 0;
    std::string png;
    const auto append = [](void* text, void* data, int length) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
    };
    if (bytes.empty() || !stbi_write_png_to_func(append, &png, size.x, size.y, 4, bytes.data(), size.x * 4)) {
        throw std::runtime_error(fmt::format("Cannot make a PNG of {} x {} pixels", size.x, size.y));
    }
    return png;
}

void Bitmap::SavePng(const std::string& path) const {
    // Encoded before the file is opened, so a failure here leaves an existing file untouched.
    const std::string png = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file << png;
    // Closing flushes, so the check below also sees an error in the last bytes.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + path);
}

Color Bitmap::Pixel(int x, int y) const {
    const uint8_t* pixel = At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap Bitmap::Cropped(Vec2Int topLeft, Vec2Int pixels) const {
    Bitmap part(pixels);
    for (int y = 0; y < pixels.y; ++y) std::memcpy(part.At(0, y), At(topLeft.x, topLeft.y + y), pixels.x * 4);
    return part;
}

void Bitmap::Unpremultiply() {
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const int alpha = bytes[i + 3];
        // Zero would divide by zero, and at 255 both forms are the same.
        if (alpha == 0 || alpha == 255) continue;
        // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap catches colours above their alpha.
        for (size_t c = i; c < i + 3; ++c) bytes[c] = std::min(255, (bytes[c] * 255 + alpha / 2) / alpha);
    }
}

void Bitmap::Paste(const Bitmap& other, Vec2Int corner) {
    // Clips to the overlap: a 10x10 picture at (-2, 3) in an 8x8 one fills (0, 3) up to (8, 8),
    // read from its column 2 on. Pixels are replaced, not blended.
    const Vec2Int from = glm::max(corner, 0);
    const Vec2Int to = glm::min(corner + other.size, size);
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
        std::copy_n(other.At(from.x - corner.x, y - corner.y), (to.x - from.x) * 4, At(from.x, y));
    }
}

Bitmap Bitmap::Halved() const {
    // Rounds down, so an odd last row or column is dropped: 5 wide becomes 2.
    Bitmap half(size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const uint8_t* upper = At(0, 2 * y);
        const uint8_t* lower = At(0, 2 * y + 1);
        uint8_t* mean = half.At(0, y);
        for (int x = 0; x < half.size.x; ++x, upper += 8, lower += 8, mean += 4) {
            // Adding 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
            for (int c = 0; c < 4; ++c) mean[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
        }
    }
    return half;
}

}  // namespace tuskwatch
