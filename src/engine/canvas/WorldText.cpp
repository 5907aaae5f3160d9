/*
 * Describes and checks text placed in the world, and supplies the frame that its drawing and its
 * measuring share.
 */
#include "engine/canvas/WorldText.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeText(fields);
    fields("color", _color);
    fields("box", _box);
    fields("pixelsPerUnit", _pixelsPerUnit);
}

void WorldText::Check(Checker& checker) const {
    CheckText(checker);
    checker.Require(_box.x > 0 || (!Style().wrap && Style().minSize == 0), "box", "is needed to wrap or shrink");
    checker.Require(_pixelsPerUnit > 0, "pixelsPerUnit", "must be above 0");
}

Affine WorldText::Frame() const {
    // At 112.5 pixels per unit, a box 225 wide spans 2 units before the object's own scale.
    return GetTransform().ToWorld() * Affine::From(Vec2{0}, 0, Vec2{1 / _pixelsPerUnit});
}

}  // namespace tuskwatch
