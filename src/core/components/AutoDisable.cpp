/*
 * Three components time their own object's disappearance from the moment it is enabled. One gives
 * it back to the pool, while the other two run a tween and deactivate it at the end, so enabling
 * it again starts the whole course afresh.
 */
#include "core/components/AutoDisable.h"

#include "core/pool/WzPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kUndissolved = -0.1f;

}  // namespace

void AutoDisableObject::Describe(Fields& fields) {
    fields.Required("showTime", showTime);
}

void AutoDisableObject::OnEnable() {
    Tweens::DelayedCall(*this, showTime, [this] { WzPool::DeSpawn(*this); }).SetUnscaled();
}

void AutoDisableObjectWithFade::Describe(Fields& fields) {
    fields.Required("showTime", showTime);
}

void AutoDisableObjectWithFade::OnLoaded() {
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
}

void AutoDisableObjectWithFade::Check(Checker& check) const {
    check.Require(canvasGroup, "canvasGroup", "the object needs a CanvasGroup");
}

void AutoDisableObjectWithFade::OnEnable() {
    // A former run has left the group at alpha 0, so a reused object must be made visible before
    // it fades again.
    canvasGroup->SetAlpha(1);
    _myTween.Kill();
    _myTween = Tweens::Fade(*canvasGroup, 0, showTime).SetEase(Ease::InBack);
    _myTween.OnComplete([object = Ref(&GetObject())] { object->SetActive(false); });
}

void AutoDisableWithEffect::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("useFade", useFade);
    fields.Optional("effect", effect);
    fields.Required("showTime", showTime);
}

void AutoDisableWithEffect::Check(Checker& check) const {
    check.Require(useFade || effect, "effect", "is needed without useFade");
}

void AutoDisableWithEffect::OnEnable() {
    canvasGroup->SetAlpha(1);
    // A sequence left from an earlier showing would otherwise hide the object in the middle of
    // this one.
    _myTween.Kill();
    _myTween = Tweens::NewSequence(*this);
    // With a showTime of 1 the object is hidden after 0.5 + 1 = 1.5 seconds.
    _myTween.AppendInterval(kHoldSeconds);
    if (useFade) {
        _myTween.Append(Tweens::Fade(*canvasGroup, 0, showTime)).SetEase(Ease::Flash);
    } else {
        _myTween.Append(Dissolve());
    }
    _myTween.OnComplete([this] { GetObject().SetActive(false); });
}

Tween AutoDisableWithEffect::Dissolve() {
    const auto setAmount = [this](float amount) { effect->GetMaterial().SetFloat(ShaderProperty::FadeAmount, amount); };
    // Set now because the tween starts only after the hold; until then the material would keep the
    // 1 that the last dissolve ended on.
    setAmount(kUndissolved);
    return Tweens::Number(*effect, kUndissolved, 1, showTime, setAmount).SetEase(Ease::Linear);
}

}  // namespace tuskwatch
