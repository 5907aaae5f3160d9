#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace tuskwatch {

class Texture;

/// The one vertex format. It carries every material value, which is why materials need no batches of their own.
struct MeshVertex {
    using Bytes = std::array<uint8_t, 4>;

    Vec2 position{0};
    Vec2 uv{0};
    Vec2 place{0};    ///< shares of the picture; for a glyph, x is the sharpness of its edge
    Bytes color{};    ///< premultiplied
    Bytes overlay{};  ///< a picture's: premultiplied, and in alpha how much of it is mixed in; a glyph's: its outline
    Bytes source{};   ///< layer, level of detail, whether it is a glyph, wipe look
    Bytes effects{};  ///< shine, fade, progress, grey; for a glyph, its edge and its outline's
};

/// A run of triangles that one call draws.
struct MeshBatch {
    /// What its shader must be able to do.
    static constexpr uint8_t kPictures = 1;
    static constexpr uint8_t kGlyphs = 2;
    static constexpr uint8_t kEffects = 4;
    static constexpr uint8_t kWipes = 8;

    uint8_t features = 0;
    std::optional<int> pictures;  ///< a texture of the texture store
    const Texture* glyphs = nullptr;
    size_t indexCount = 0;
};

/// All that one camera draws.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshBatch> batches;
};

}  // namespace tuskwatch
