/*
 * Turns a press into one click or a stream of them. Pointer down starts a routine that dispatches
 * after each interval until the pointer goes up or the object is disabled. The pointer click then
 * adds a click only if the hold has made none.
 */
#include "ui/buttons/CustomHoldButton.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void CustomHoldButton::SetIsInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    const size_t look = isInteractable ? 0 : 1;
    if (!btnColors.empty()) BtnIm()->SetColor(btnColors.at(look));
    if (!btnSprites.empty()) BtnIm()->SetSprite(btnSprites.at(look));
}

void CustomHoldButton::Dispatch() {
    // The hold routine keeps running while this refuses, so a button that becomes interactable
    // during a hold starts clicking at the next interval.
    if (!_isInteractable) return;
    _clickedInThisPress = true;
    onClick.Dispatch();
}

void CustomHoldButton::Describe(Fields& fields) {
    fields("btnSprites", btnSprites);
    fields("btnColors", btnColors);
    fields("timeCdCallClick2", timeCdCallClick2);
    fields("isInteractable", _isInteractable);
}

void CustomHoldButton::Check(Checker& checker) const {
    checker.Require(BtnIm() != nullptr, "Image", "is needed beside a CustomHoldButton");
    checker.Require(btnSprites.empty() || btnSprites.size() == 2, "btnSprites", "must be two or none");
    checker.Require(btnColors.empty() || btnColors.size() == 2, "btnColors", "must be two or none");
}

void CustomHoldButton::OnPointerDown(const PointerEvent&) {
    _clickedInThisPress = false;
    if (!_holdCt.IsRunning()) _holdCt = StartRoutine(IEHold());
}

void CustomHoldButton::OnPointerClick(const PointerEvent&) {
    // With 0.25 s, a press of 0.1 s clicks once here, while one of 0.6 s clicks at about 0.25 and
    // 0.5 s and not again here.
    if (!_clickedInThisPress) Dispatch();
}

Routine CustomHoldButton::IEHold() {
    while (true) {
        co_await Seconds(timeCdCallClick2);
        Dispatch();
    }
}

}  // namespace tuskwatch
