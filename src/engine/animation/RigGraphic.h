#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/canvas/Graphic.h"

namespace tuskwatch {

/// A cut-out figure on a canvas, standing on its rectangle's pivot. A unit of its sheet is a canvas pixel.
class RigGraphic final : public Graphic, public RigPlayer {
public:
    bool shrinkToFit = false;  ///< a figure larger than the rectangle is scaled down to its size

    void Describe(Fields& fields) override;
    void OnLoaded() override { SetData(Data()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Paint(DrawList& list, Color color) const override;
};

}  // namespace tuskwatch
