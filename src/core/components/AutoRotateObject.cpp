/*
 * Enabling starts an endless turn and disabling kills it, so at most one tween drives the
 * transform.
 */
#include "core/components/AutoRotateObject.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void AutoRotateObject::Describe(Fields& fields) {
    fields("rotateTime", rotateTime);
    fields("rotateTrns", rotateTrns);
    fields("isIgnoreTimeScale", isIgnoreTimeScale);
}

void AutoRotateObject::Check(Checker& check) const {
    check.Require(rotateTime > 0, "rotateTime", "must be above 0");
}

void AutoRotateObject::OnEnable() {
    _rotateSeq.Kill();
    // Linear easing keeps the speed even where one loop meets the next: a rotateTime of 2 gives a
    // steady 180 degrees a second.
    _rotateSeq = Tweens::RotateBy(*rotateTrns, -360, rotateTime)
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::kForever)
                     .SetUnscaled(isIgnoreTimeScale);
}

}  // namespace tuskwatch
