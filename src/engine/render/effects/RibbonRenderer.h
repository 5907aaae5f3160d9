#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tuskwatch {

/// What lines and trails share: a band through world points, whose width and colour change along its length.
/// Its sprite is stretched over the whole band, with its right edge at the start.
class RibbonRenderer : public Renderer {
public:
    /// In world units.
    void SetStartWidth(float width) { _startWidth = width; }
    void SetEndWidth(float width) { _endWidth = width; }
    void SetStartColor(Color color) { _startColor = color; }
    void SetEndColor(Color color) { _endColor = color; }

    void Describe(Fields& fields) override;

protected:
    void DrawRibbon(DrawList& list, std::span<const Vec2> points) const;

private:
    const Sprite* _sprite = nullptr;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor;
    Color _endColor;
};

}  // namespace tuskwatch
