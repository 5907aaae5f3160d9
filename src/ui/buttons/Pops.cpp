/*
 * Plays short scale pops: up past a base scale, then back to it. All of them go through `Pop`,
 * which ends the caller's previous sequence and starts a new one. The base scale is taken from the
 * object at load, so repeated pops return to the same size and do not drift.
 */
#include "ui/buttons/Pops.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kAppearOvershoot = 0.1f;
constexpr float kAppearSettleSeconds = 0.1f;

struct ScaleStep {
    float scale;
    float seconds;
};

/// Replaces `running` with the two steps.
void Pop(Tween& running, Transform& target, ScaleStep up, ScaleStep back, Ease ease) {
    // Quick presses would otherwise leave several sequences pulling at the same scale.
    running.Kill();
    running = Tweens::NewSequence(target)
                  .Append(Tweens::Scale(target, up.scale, up.seconds).SetEase(ease))
                  .Append(Tweens::Scale(target, back.scale, back.seconds).SetEase(ease));
}

}  // namespace

void ButtonEffect::Describe(Fields& fields) {
    fields("scaleValue", scaleValue);
    fields("scaleTime", scaleTime);
    fields("easingTime", easingTime);
    fields("ease", ease);
}

void ButtonEffect::OnLoaded() {
    // Only x is read, so the object is taken to be scaled evenly. Reading it at each press instead
    // could take a half-swollen size as the base.
    _baseScale = GetTransform().LocalScale().x;
}

void ButtonEffect::OnPointerDown(const PointerEvent&) {
    // With a base of 1 and the defaults, this swells to 1.1 in 0.2 s and returns to 1 in 0.05 s.
    Pop(_btnSequence, GetTransform(), {_baseScale + scaleValue, scaleTime}, {_baseScale, easingTime}, ease);
}

void ScaleOnEnable::PlayAnimation(Transform& target) {
    target.SetLocalScale(0);
    Pop(_sequence, target, {baseScale + kAppearOvershoot, scaleTime}, {baseScale, kAppearSettleSeconds}, ease);
}

void ScaleOnEnable::Describe(Fields& fields) {
    fields("scaleTime", scaleTime);
    fields("ease", ease);
}

void ScaleOnClick::PlayAnimation(Transform& target) {
    // Unlike `ButtonEffect`, each press starts from the base, whatever scale an interrupted pop
    // had left.
    target.SetLocalScale(baseScale);
    Pop(_btnSequence, target, {baseScale + scaleValue, scaleTime}, {baseScale, easingTime}, ease);
}

void ScaleOnClick::Describe(Fields& fields) {
    fields("scaleValue", scaleValue);
    fields("scaleTime", scaleTime);
    fields("easingTime", easingTime);
    fields("ease", ease);
}

void ScaleUnitAnimation::Describe(Fields& fields) {
    fields("isUseScaleOnEnable", isUseScaleOnEnable);
    fields("scaleOnEnableData", scaleOnEnableData);
    fields("isUseScaleOnClick", isUseScaleOnClick);
    fields("scaleOnClick", scaleOnClick);
}

void ScaleUnitAnimation::OnLoaded() {
    // Neither part describes its `baseScale`, so it comes from here; otherwise an object authored
    // at 0.5 would settle at the default of 1.
    scaleOnEnableData.baseScale = scaleOnClick.baseScale = GetTransform().LocalScale().x;
}

void ScaleUnitAnimation::OnEnable() {
    if (isUseScaleOnEnable) scaleOnEnableData.PlayAnimation(GetTransform());
}

void ScaleUnitAnimation::OnPointerDown(const PointerEvent&) {
    if (isUseScaleOnClick) scaleOnClick.PlayAnimation(GetTransform());
}

}  // namespace tuskwatch
