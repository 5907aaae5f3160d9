/*
 * Draws a posed rig on a canvas, and lets its clips advance only between enabling and disabling.
 */
#include "engine/animation/RigGraphic.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void RigGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeRig(fields);
    fields("shrinkToFit", shrinkToFit);
}

void RigGraphic::OnEnable() {
    Graphic::OnEnable();
    SetRunning(true);
}

void RigGraphic::OnDisable() {
    SetRunning(false);
    Graphic::OnDisable();
}

void RigGraphic::Paint(DrawList& list, Color color) const {
    if (!Data()) return;
    float scale = Data()->pixelsPerUnit;
    if (shrinkToFit) {
        // A figure of 200 by 300 units in a rectangle of 100 by 300 gives 0.5 and 1, so both axes
        // are scaled by at most 0.5.
        const Vec2 fitting = GetRect().Size() / Data()->bounds.Size();
        scale = std::min({scale, fitting.x, fitting.y});
    }
    DrawRig(list, GetTransform().ToWorld() * Affine::From(Vec2{0}, 0, Vec2{scale}), color, GetMaterial());
}

}  // namespace tuskwatch
