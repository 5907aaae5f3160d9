/*
 * Compares the screen's shape with a base shape once, at the start, and scales the object up by
 * the ratio.
 */
#include "ui/overlays/ScaleResolution.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

void ScaleResolution::Describe(Fields& fields) {
    fields("baseWidth", baseWidth);
    fields("baseHeight", baseHeight);
}

void ScaleResolution::Check(Checker& check) const {
    // A zero in either field would end in a division by zero in `Start`.
    check.Require(baseWidth > 0, "baseWidth", "must be above 0");
    check.Require(baseHeight > 0, "baseHeight", "must be above 0");
}

void ScaleResolution::Start() {
    const Vec2 screen = Runtime::Current().GetDevice().screen;
    // A 2400x1080 screen against 1920x1080 gives 2.22 / 1.78 = 1.25; a 4:3 screen gives 0.75,
    // which is raised to 1, so the object never shrinks.
    GetTransform().SetLocalScale(std::max((screen.x / screen.y) / (baseWidth / baseHeight), 1.0f));
}

}  // namespace tuskwatch
