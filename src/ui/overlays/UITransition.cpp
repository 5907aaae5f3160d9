/*
 * Runs a wipe in, a load and a wipe out as one routine that moves a material's progress value
 * frame by frame. Transition shows the picture and starts Run, which awaits Wipe on both sides of
 * the load and hides the picture last.
 */
#include "ui/overlays/UITransition.h"

#include "engine/canvas/Image.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void UITransition::Transition(Action loadCallBack, std::function<bool()> checkLoadComplete) {
    rawIm->GetObject().SetActive(true);
    StartRoutine(Run(std::move(loadCallBack), std::move(checkLoadComplete)));
}

float UITransition::DeltaTime() const {
    return useUnscaledDeltaTime ? Time::RealDelta() : Time::Delta();
}

Routine UITransition::Run(Action loadCallBack, std::function<bool()> checkLoadComplete) {
    co_await Wipe(1, 0);
    if (loadCallBack) loadCallBack();
    // An empty predicate skips the wait, so the wipe out follows the callback directly.
    if (checkLoadComplete) co_await Until(checkLoadComplete);
    co_await Wipe(0, 1);
    rawIm->GetObject().SetActive(false);
}

Routine UITransition::Wipe(float from, float to) {
    for (float elapsed = 0; elapsed < transitionDuration;) {
        // Adding time before taking the share makes the last step land exactly on `to`: a duration
        // of 0.2 with frames of 0.15 gives 0.75, then 1.5 clamped to 1.
        elapsed += DeltaTime();
        const float share = Eased(Ease::InQuad, Clamp01(elapsed / transitionDuration));
        rawIm->GetMaterial().SetFloat(ShaderProperty::Progress, std::lerp(from, to, share));
        co_await NextFrame{};
    }
}

void UITransition::Describe(Fields& fields) {
    fields("rawIm", rawIm);
    fields("useUnscaledDeltaTime", useUnscaledDeltaTime);
    fields("transitionDuration", transitionDuration);
}

void UITransition::Check(Checker& check) const {
    check.Require(transitionDuration > 0, "transitionDuration", "must be above 0");
}

}  // namespace tuskwatch
