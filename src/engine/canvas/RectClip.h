#pragma once

#include "engine/canvas/CanvasElement.h"

namespace tuskwatch {

/// Keeps the drawing and the hits of its object, and of all below it, inside the upright box round its rectangle.
class RectClip : public CanvasElement {
public:
    void Modify(CanvasState& state) const override;
};

}  // namespace tuskwatch
