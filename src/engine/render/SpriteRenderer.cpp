/*
 * Draws a sprite at its own size or stretched to a set one, and tests points against the same
 * rectangle. Drawing, bounds and hit tests all go through one frame, so they follow the object and
 * its flips alike.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

Vec2 SpriteRenderer::Size() const {
    return LocalRect().Size();
}

Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    if (!_size) return _sprite->WorldRect();
    // Keeps the pivot at the origin: a size of 4 by 2 with pivot (0.25, 0.5) spans x from -1 to 3
    // and y from -1 to 1.
    return {-_sprite->Pivot() * *_size, (1.0f - _sprite->Pivot()) * *_size};
}

Affine SpriteRenderer::Frame() const {
    Affine frame = GetTransform().ToWorld();
    // Negating an axis leaves the origin in place, so a flip mirrors around the pivot, not around
    // the middle.
    if (_flipX) frame.x = -frame.x;
    if (_flipY) frame.y = -frame.y;
    return frame;
}

bool SpriteRenderer::Contains(Vec2 point) const {
    const Affine frame = Frame();
    // A frame scaled to zero on an axis has no inverse, so the determinant is tested first.
    return _sprite && frame.Determinant() != 0 && LocalRect().Contains(frame.Inverse().Point(point));
}

std::optional<Rect> SpriteRenderer::Bounds() const {
    return BoxAround(Frame(), LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    if (_size) {
        list.AddSliced(*_sprite, Frame(), LocalRect(), 1 / _sprite->PixelsPerUnit(), _color, &GetMaterial());
    } else {
        list.AddSprite(*_sprite, Frame(), _color, &GetMaterial());
    }
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    fields("flipX", _flipX);
    fields("flipY", _flipY);
}

}  // namespace tuskwatch
