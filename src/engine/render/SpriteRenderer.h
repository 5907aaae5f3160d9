#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tuskwatch {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// In world units before the object's scale: the sprite's own unless one was set.
    Vec2 Size() const;
    /// Stretches the sprite to this size, nine-sliced if it has a border.
    void SetSize(Vec2 size) { _size = size; }

    /// Whether the world point lies in its rectangle.
    bool Contains(Vec2 point) const;
    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    Affine Frame() const;
    Rect LocalRect() const;

    const Sprite* _sprite = nullptr;
    Color _color;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace tuskwatch
