#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace tuskwatch {

/// How an image shows its fill amount: from the left, or round from the top.
TUSKWATCH_ENUM(ImageFill, None, Horizontal, Clockwise, CounterClockwise);

/// A sprite stretched over a rectangle, nine-sliced if it has a border. Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    /// The pointer passes through pixels of the sprite that are more transparent than this.
    float AlphaHitThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    void Describe(Fields& fields) override;
    void OnLoaded() override;

protected:
    void Paint(DrawList& list, Color color) const override;
    bool IsSolidAt(Vec2 point) const override;

private:
    bool IsSliced() const { return _sprite && _sprite->HasBorder(); }
    Rect PaintedRect() const;
    float FittedBorderScale(Vec2 size) const;
    void PaintSliced(DrawList& list, const Rect& rect, float share, Color color) const;
    void PaintSector(DrawList& list, const Rect& rect, Color color) const;

    const Sprite* _sprite = nullptr;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    float _borderScale = 1;
    float _alphaHitThreshold = 0;
    bool _preserveAspect = false;
    bool _nativeSize = false;
};

}  // namespace tuskwatch
