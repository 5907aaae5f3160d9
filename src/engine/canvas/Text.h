#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextBlock.h"

namespace tuskwatch {

/// Outlined rich text in a rectangle of a canvas. The pointer passes through it unless it is made a target.
class Text : public Graphic, public TextBlock {
public:
    Text() { SetRaycastTarget(false); }

    const TextLayout& Layout() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    void Paint(DrawList& list, Color color) const override;
};

}  // namespace tuskwatch
