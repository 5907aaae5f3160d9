/*
 * Joins the canvas graphic to the shared text code. Layout and Paint pass on the same local
 * rectangle, so what is measured matches what is drawn.
 */
#include "engine/canvas/Text.h"

#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

const TextLayout& Text::Layout() const {
    return LayoutIn(GetRect().LocalRect());
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeText(fields);
}

void Text::Check(Checker& checker) const {
    Graphic::Check(checker);
    CheckText(checker);
}

void Text::Paint(DrawList& list, Color color) const {
    PaintText(list, GetTransform().ToWorld(), GetRect().LocalRect(), color);
}

}  // namespace tuskwatch
