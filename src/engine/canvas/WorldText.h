#pragma once

#include "engine/canvas/text/TextBlock.h"
#include "engine/render/Renderer.h"

namespace tuskwatch {

/// Outlined rich text in the world, with no canvas round it. Its sizes are canvas pixels, as a sprite's are.
class WorldText : public Renderer, public TextBlock {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// The world box round its lines.
    Rect WorldRect() const { return BoxAround(Frame(), LayoutIn(Box()).bounds); }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Draw(DrawList& list) override { PaintText(list, Frame(), Box(), _color); }

private:
    Affine Frame() const;
    Rect Box() const { return {-_box / 2.0f, _box / 2.0f}; }

    Color _color;
    Vec2 _box{0};
    float _pixelsPerUnit = 112.5f;
};

}  // namespace tuskwatch
