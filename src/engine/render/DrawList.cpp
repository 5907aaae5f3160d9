/*
 * Turns sprites, nine-slices, polygons and glyphs into one triangle mesh that is divided into
 * batches. Each piece becomes a `Shape`, is cut to what can show, and is appended by `Emit`, while
 * `BatchFor` decides whether the last batch can take it. Only the last batch is ever extended, so
 * the order of calls is the order of drawing. Material values travel in the vertices, which lets
 * different materials share a batch. `Begin` has to run before a camera's first shape, because it
 * sets the bottom of the clip stack and the pixel scale.
 */
#include "engine/render/DrawList.h"

#include <bit>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/TextureStore.h"

namespace tuskwatch {
namespace {

constexpr size_t kMostCorners = 8;
constexpr MaterialValues kNoMaterial;
/// A level of detail serves until this many of its texels fall on one pixel: 1.7 each way, which is still smooth.
constexpr float kTexelsPerPixelLimit = 1.7f * 1.7f;
/// A batch ends once its shader has done needless work worth this share of a plain screenful...
constexpr float kWasteLimit = 0.15f;
/// ...unless there are this many already.
constexpr size_t kBatchBudget = 12;

struct Corner {
    Vec2 position;
    Vec2 uv;
    Vec2 place;  ///< shares of the whole picture; not the same as `uv` in a nine-sliced one
    Color color;
};

Corner Mix(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.place, b.place, t),
            a.color + (b.color - a.color) * t};
}

uint8_t Byte(float share) {
    return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f);
}

MeshVertex::Bytes Bytes(Color color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

// The multiplication scales the alpha too, so the alpha is put back afterwards.
Color Premultiplied(Color color) {
    return (color * Clamp01(color.a)).WithAlpha(color.a);
}

/// A pixel's cost, as a multiple of a plain one's.
float CostOf(uint8_t features) {
    // Each feature bit counts as one plain pixel's work.
    return static_cast<float>(std::popcount(features));
}

// Shine asks for the effects only strictly between 0 and 1, so the default values stay on the
// plain path.
uint8_t FeaturesOf(const MaterialValues& values) {
    const bool effects = values.greyscale || values.fade > 0 || (values.shine > 0 && values.shine < 1);
    return MeshBatch::kPictures | (effects ? MeshBatch::kEffects : 0) | (values.progress > 0 ? MeshBatch::kWipes : 0);
}

/// Where the four edges of a nine-sliced span lie, as shares of it.
std::array<float, 4> SliceEdges(float before, float after, float length) {
    // When the borders do not fit, `whole` becomes their sum and the middle span vanishes: 10 and
    // 30 in a length of 20 give 0, 0.25, 0.25, 1. In a length of 100 they give 0, 0.1, 0.7, 1. The
    // absolute value lets a mirrored, negative length work alike.
    const float whole = std::max(std::abs(length), before + after);
    return {0, before / whole, 1 - after / whole, 1};
}

}  // namespace

/// A convex polygon on its way into the mesh.
struct DrawList::Shape {
    /// Each of the six possible cuts adds a corner at most.
    static constexpr size_t kCapacity = kMostCorners + 6;

    // Leaves the corners unwritten, so only the first `count` of them may be read.
    Shape() {}
    // The corners go round the outline in order. `Cut` walks them as edges, and `Area` and `Emit`
    // fan triangles out from the first, so any other order would break all three.
    Shape(const Affine& frame, const Rect& rect, const Rect& uv, const Rect& place, Color color) : count(4) {
        corners[0] = {frame.Point(rect.min), uv.min, place.min, color};
        corners[1] = {frame.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, {place.max.x, place.min.y}, color};
        corners[2] = {frame.Point(rect.max), uv.max, place.max, color};
        corners[3] = {frame.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, {place.min.x, place.max.y}, color};
    }

    std::span<Corner> Corners() { return {corners, count}; }

    // Sums a fan of triangles from corner 0, each determinant being twice a triangle's area. It
    // takes a member pointer so that it can measure positions and texture shares alike. Fewer than
    // three corners give 0.
    float Area(Vec2 Corner::*point) const {
        float twice = 0;
        for (size_t i = 2; i < count; ++i) {
            twice += std::abs(
                Affine{corners[i - 1].*point - corners[0].*point, corners[i].*point - corners[0].*point}.Determinant());
        }
        return twice / 2;
    }

    /// Keeps the part where `room` is not negative.
    template <class Room>
    void Cut(Room room) {
        // Walks the edges and keeps each corner on the good side, plus a new one wherever an edge
        // crosses the line. It needs a second array because the old corners are still being read.
        Shape kept;
        // One step can add two corners, so it runs only while there is room for both.
        for (size_t i = 0; i < count && kept.count + 2 <= kCapacity; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % count];
            const float a = room(from);
            const float b = room(to);
            if (a >= 0) kept.corners[kept.count++] = from;
            // Strictly below 0, so a corner lying exactly on the line is not added twice. With 3
            // of room at one end and -1 at the other, the crossing is at 3 / 4 of the edge.
            if (a * b < 0) kept.corners[kept.count++] = Mix(from, to, a / (a - b));
        }
        count = kept.count;
        std::copy_n(kept.corners, count, corners);
    }

    size_t count = 0;
    union {  // Left unset: thousands of shapes are made in a frame.
        Corner corners[kCapacity];
    };
};

void DrawList::Begin(const Rect& view, Vec2Int pixels) {
    _mesh.vertices.clear();
    _mesh.indices.clear();
    _mesh.batches.clear();
    _clips.assign(1, view);
    const float screenful = static_cast<float>(pixels.x) * pixels.y;
    // 1920 by 1080 pixels on a view of 19.2 by 10.8 units give 10000 pixels per square unit, and a
    // waste limit of 311040.
    _pixelsPerArea = screenful / (view.Size().x * view.Size().y);
    _wasteLimit = screenful * kWasteLimit;
}

void DrawList::PushClip(const Rect& world) {
    // Each entry is already cut to the one below, so only the top has to be tested. The outer
    // `max` keeps a clip that misses the visible part from turning inside out: pushing 12 to 15
    // onto 0 to 10 gives the empty span 12 to 12.
    const Vec2 min = glm::max(world.min, Visible().min);
    _clips.push_back({min, glm::max(min, glm::min(world.max, Visible().max))});
}

void DrawList::PopClip() {
    // The bottom entry is the camera's view and stays, so `Visible()` has something to return even
    // after a surplus pop.
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, Color color, const Material* material) {
    const Rect& rect = sprite.WorldRect();
    const Vec2 margin = sprite.Margin();
    // The rectangle and the texture shares grow together, so the picture keeps its scale. A margin
    // of 0.1 on a width of 2 adds 0.2 on each side, and the shares run from -0.1 to 1.1.
    const Vec2 reach = margin * rect.Size();
    AddQuad(&sprite, toWorld, {rect.min - reach, rect.max + reach}, color, material, {-margin, 1.0f + margin});
}

void DrawList::AddQuad(const Sprite* sprite, const Affine& toWorld, const Rect& rect, Color color,
                       const Material* material, const Rect& uv) {
    if (color.a <= 0) return;
    Shape shape(toWorld, rect, uv, uv, color);
    AddPicture(sprite, shape, material);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float borderScale, Color color,
                         const Material* material) {
    const Vec2 size = rect.Size();
    // A size of 0 without borders would make `SliceEdges` divide 0 by 0.
    if (color.a <= 0 || size.x == 0 || size.y == 0) return;
    const auto [left, top, right, bottom] = sprite.Border();
    const auto u = SliceEdges(left, right, sprite.NativeSize().x);
    const auto v = SliceEdges(bottom, top, sprite.NativeSize().y);
    const auto x = SliceEdges(left * borderScale, right * borderScale, size.x);
    const auto y = SliceEdges(bottom * borderScale, top * borderScale, size.y);
    // Cells without any area, such as those of a missing border, are dropped in `AddPicture`.
    // `place` runs over the whole picture, so a material's clip cuts across all nine cells and not
    // within each.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            const Rect uv{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
            Shape shape(toWorld, {rect.min + place.min * size, rect.min + place.max * size}, uv, place, color);
            AddPicture(&sprite, shape, material);
        }
    }
}

void DrawList::AddPolygon(const Sprite* sprite, std::span<const DrawVertex> corners, const Material* material) {
    // Checked before any corner is written, as the array leaves room only for eight and the cuts.
    if (corners.size() > kMostCorners) throw std::invalid_argument("A polygon has at most eight corners");
    Shape shape;
    for (const auto& [position, uv, color] : corners) shape.corners[shape.count++] = {position, uv, uv, color};
    AddPicture(sprite, shape, material);
}

void DrawList::AddPicture(const Sprite* sprite, Shape& shape, const Material* material) {
    const MaterialValues& values = material ? material->values : kNoMaterial;
    const float shownWidth = 1 - values.clipRight;
    // A `clipUp` of 0.3 shows the lower 0.7, or the lower 0.3 when inverted.
    const float shownHeight = values.invertClipUp ? values.clipUp : 1 - values.clipUp;
    if (shownWidth <= 0 || shownHeight <= 0 || values.fade >= 1 || values.progress >= 1) return;
    if (shownWidth < 1) shape.Cut([&](const Corner& corner) { return shownWidth - corner.place.x; });
    if (shownHeight < 1) shape.Cut([&](const Corner& corner) { return shownHeight - corner.place.y; });
    if (!ClipToVisible(shape)) return;
    const float pixels = shape.Area(&Corner::position) * _pixelsPerArea;
    // Written this way round so that NaN is turned away too; the density below divides by this
    // value.
    if (!(pixels > 0)) return;

    const PagePlace& page = sprite ? _textures.Use(sprite->Page()) : _textures.White();
    const Rect& texels = sprite ? sprite->Texels() : TextureStore::kWhiteTexels;
    uint8_t level = 0;
    // Texels per pixel. It must be taken before the loop below turns the corners' shares into
    // texture coordinates.
    float density = shape.Area(&Corner::uv) * texels.Size().x * texels.Size().y / pixels;
    // Each level halves both sides, hence the 4. Twelve texels a pixel become 3 at level 1, still
    // above 2.89, and 0.75 at level 2.
    for (; density > kTexelsPerPixelLimit && level + 1 < AtlasPage::kMipLevels; density /= 4) ++level;
    // The texture's own count starts at the level it keeps.
    level = static_cast<uint8_t>(std::max<int>(level, _textures.TopLevel()) - _textures.TopLevel());

    // The shader mixes the overlay, by its alpha, into texel * color, and blending takes light as colour without alpha.
    const float overlay = Clamp01(values.overlay.a);
    const Color kept{1, 1, 1, values.additive ? 0.0f : 1.0f};
    // The overlay is stored once for the whole shape, so its alpha follows the first corner's.
    const float alpha = Clamp01(shape.corners[0].color.a * values.color.a);
    // Shares count up from the bottom left but texel rows count down, so the origin is the lowest
    // row and the extent is negative in y.
    const Vec2 bottomLeft = Vec2{texels.min.x, texels.max.y + page.row} * page.texelSize;
    const Vec2 extent = texels.Size() * page.texelSize * Vec2{1, -1};
    for (Corner& corner : shape.Corners()) {
        corner.uv = bottomLeft + corner.uv * extent;
        // `kept` comes last: were an additive material's alpha zeroed before premultiplying, its
        // colour would turn black.
        corner.color = Premultiplied(corner.color * values.color) * kept;
    }
    Emit(shape,
         {.overlay = Bytes((values.overlay * alpha).WithAlpha(overlay)),
          .source = {static_cast<uint8_t>(page.layer), level, false, static_cast<uint8_t>(values.wipe)},
          .effects = Bytes({values.shine, values.fade, values.progress, values.greyscale ? 1.0f : 0.0f})},
         {.features = FeaturesOf(values), .pictures = page.texture}, pixels);
}

void DrawList::AddGlyph(const Texture& texture, const Affine& toWorld, const Rect& rect, const Rect& texels,
                        const GlyphStyle& style) {
    const Vec2 size = texture.Size();
    const Rect uv{Vec2{texels.min.x, texels.max.y} / size, Vec2{texels.max.x, texels.min.y} / size};
    Shape shape(toWorld, rect, uv, uv, Premultiplied(style.color));
    // Measured before clipping, because the softness below compares all the glyph's texels with
    // all its pixels. A half-hidden glyph would otherwise get another edge.
    const float pixels = shape.Area(&Corner::position) * _pixelsPerArea;
    if (!(pixels > 0) || !ClipToVisible(shape)) return;

    // An edge is one pixel wide, but never so wide that it reaches the distance 0 of the glyph's empty corners.
    const float outlineEdge = std::min(style.outlineEdge, style.edge);
    // 32 by 32 texels on 64 by 64 pixels are half a texel per pixel each way. At 1/16 per texel
    // the value changes by 1/32 per pixel, which makes the sharpness 32.
    const float perPixel = style.perTexel * std::sqrt(texels.Size().x * texels.Size().y / pixels);
    const float sharpness = 1 / std::max(std::min(perPixel, 2 * outlineEdge), 1e-3f);
    for (Corner& corner : shape.Corners()) corner.place = {sharpness, 0};
    Emit(shape,
         {.overlay = Bytes(Premultiplied(style.outlineColor)),
          .source = {0, 0, true, 0},
          .effects = Bytes({style.edge, outlineEdge, 0, 0})},
         {.features = MeshBatch::kGlyphs, .glyphs = &texture}, pixels);
}

bool DrawList::ClipToVisible(Shape& shape) const {
    // Stops polygons that came with too few corners or lost them to the material's cuts, before
    // corner 0 is read.
    if (shape.count < 3) return false;
    Rect box{shape.corners[0].position, shape.corners[0].position};
    for (const Corner& corner : shape.Corners()) {
        box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    }
    const Rect& visible = Visible();
    if (!Overlap(box, visible)) return false;
    for (int axis = 0; axis < 2; ++axis) {
        const float min = visible.min[axis];
        const float max = visible.max[axis];
        // The box tells which sides are crossed, so a shape wholly inside is not cut at all.
        if (box.min[axis] < min) shape.Cut([&](const Corner& corner) { return corner.position[axis] - min; });
        if (box.max[axis] > max) shape.Cut([&](const Corner& corner) { return max - corner.position[axis]; });
    }
    return shape.count >= 3;
}

void DrawList::Emit(const Shape& shape, const MeshVertex& common, const MeshBatch& needs, float pixels) {
    // A fan of n corners has n - 2 triangles, and this count must match the indices pushed below.
    // A quad gives 0, 1, 2 and 0, 2, 3.
    BatchFor(needs, pixels).indexCount += 3 * (shape.count - 2);
    const auto first = static_cast<uint32_t>(_mesh.vertices.size());
    for (uint32_t i = 0; i < shape.count; ++i) {
        MeshVertex& vertex = _mesh.vertices.emplace_back(common);
        vertex.position = shape.corners[i].position;
        vertex.uv = shape.corners[i].uv;
        vertex.place = shape.corners[i].place;
        vertex.color = Bytes(shape.corners[i].color);
        if (i < 2) continue;
        for (const uint32_t corner : {0u, i - 1, i}) _mesh.indices.push_back(first + corner);
    }
}

MeshBatch& DrawList::BatchFor(const MeshBatch& needs, float pixels) {
    if (!_mesh.batches.empty()) {
        MeshBatch& last = _mesh.batches.back();
        const uint8_t features = last.features | needs.features;
        // A feature new to the batch burdens the pixels already in it; the next line charges the
        // new shape for features that only the batch needs. If a shape with effects joins 100000
        // plain pixels, the waste grows by 100000.
        if (features != last.features) _batchWaste += _batchPixels * CostOf(features & ~last.features);
        if (features != needs.features) _batchWaste += pixels * CostOf(features & ~needs.features);
        const bool wasteful = _batchWaste > _wasteLimit && _mesh.batches.size() < kBatchBudget;
        const bool otherPictures = last.pictures && needs.pictures && last.pictures != needs.pictures;
        const bool otherGlyphs = last.glyphs && needs.glyphs && last.glyphs != needs.glyphs;
        if (!wasteful && !otherPictures && !otherGlyphs) {
            last.features = features;
            // A batch has one slot for pictures and one for glyphs, and an empty one is filled by
            // the first shape that needs it. That lets text and pictures share a batch.
            if (needs.pictures) last.pictures = needs.pictures;
            if (needs.glyphs) last.glyphs = needs.glyphs;
            _batchPixels += pixels;
            return last;
        }
    }
    // Both sums belong to the last batch alone. This also resets them for a new camera, as `Begin`
    // leaves no batches.
    _batchPixels = pixels;
    _batchWaste = 0;
    return _mesh.batches.emplace_back(needs);
}

}  // namespace tuskwatch
