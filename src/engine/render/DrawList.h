#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/gl/Mesh.h"

namespace tuskwatch {

class Material;
class Sprite;
class Texture;
class TextureStore;

/// A corner of a free-form shape.
struct DrawVertex {
    Vec2 position{0};  ///< world space
    Vec2 uv{0};        ///< shares of the sprite's size, from its bottom left
    Color color;
};

/// How a signed-distance glyph is painted. Distances are the texture's values, from 0 (far outside) to 1.
struct GlyphStyle {
    Color color;
    Color outlineColor = kBlack;
    float edge = 0.5f;           ///< where the fill ends; lower is bolder
    float outlineEdge = 0.5f;    ///< where the outline ends; there is none unless this is below `edge`
    float perTexel = 1 / 16.0f;  ///< how much the value changes over one texel, which sets the edge's softness
};

/// Collects what one camera sees, back to front, into few batches. Colours have straight alpha.
/// A null sprite is plain white, and a null material does nothing.
class DrawList {
public:
    explicit DrawList(TextureStore& textures) : _textures(textures) {}

    /// At its world size, with its pivot on the frame's origin.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Color color, const Material* material = nullptr);
    /// The part `uv` of the sprite, stretched over `rect` of the frame.
    void AddQuad(const Sprite* sprite, const Affine& toWorld, const Rect& rect, Color color,
                 const Material* material = nullptr, const Rect& uv = {Vec2{0}, Vec2{1}});
    /// Nine-sliced over `rect`. A canvas pixel of the border is `borderScale` long in the frame; borders that do not
    /// fit shrink.
    void AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float borderScale, Color color,
                   const Material* material = nullptr);
    /// A triangle, or any convex polygon of up to eight corners.
    void AddPolygon(const Sprite* sprite, std::span<const DrawVertex> corners, const Material* material = nullptr);
    /// `texels` counts from the texture's top left; its top row lands on `rect`'s top edge.
    void AddGlyph(const Texture& texture, const Affine& toWorld, const Rect& rect, const Rect& texels,
                  const GlyphStyle& style);

    /// Until the matching `PopClip`, draws only inside this world rectangle and the ones pushed before it.
    void PushClip(const Rect& world);
    void PopClip();
    void PopAllClips() { _clips.resize(1); }
    /// The part of the world that can show now: the camera's view inside the clips.
    const Rect& Visible() const { return _clips.back(); }

    /// Empties the list for a camera that shows `view` on so many pixels.
    void Begin(const Rect& view, Vec2Int pixels);
    const Mesh& GetMesh() const { return _mesh; }

private:
    struct Shape;

    void AddPicture(const Sprite* sprite, Shape& shape, const Material* material);
    /// False when nothing is left of it.
    bool ClipToVisible(Shape& shape) const;
    void Emit(const Shape& shape, const MeshVertex& common, const MeshBatch& needs, float pixels);
    MeshBatch& BatchFor(const MeshBatch& needs, float pixels);

    TextureStore& _textures;
    Mesh _mesh;
    std::vector<Rect> _clips;
    float _pixelsPerArea = 1;  ///< pixels in a square world unit
    float _batchPixels = 0;    ///< covered by the last batch
    float _batchWaste = 0;     ///< work that its shader does for pixels that do not need it
    float _wasteLimit = 0;
};

}  // namespace tuskwatch
