/*
 * Shows a button as active or inactive through up to three optional parts, and forwards the clicks
 * of the `Button` on the same object to its own signal. `SetIsActive` stores the flag, runs the
 * parts that are present and then calls the subclass hook. The flag does not gate the clicks.
 */
#include "ui/buttons/CustomButton.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void ButtonChangeSprite::ChangeVisual(bool isActive) const {
    btnIm->SetSprite(isActive ? activeSprite : inActiveSprite);
    // The two sprites may differ in size; without this the new one would be drawn in the old one's
    // rectangle.
    btnIm->SetNativeSize();
}

void ButtonChangeSprite::Describe(Fields& fields) {
    fields("btnIm", btnIm);
    fields("activeSprite", activeSprite);
    fields("inActiveSprite", inActiveSprite);
}

void ButtonChangeActiveObject::ChangeVisual(bool isActive) const {
    if (showInActiveGo) showInActiveGo->SetActive(isActive);
    if (hideInActiveGo) hideInActiveGo->SetActive(!isActive);
}

void ButtonChangeActiveObject::Describe(Fields& fields) {
    fields.Optional("showInActiveGo", showInActiveGo);
    fields.Optional("hideInActiveGo", hideInActiveGo);
}

void ButtonChangeTextColor::ChangeVisual(bool isActive) const {
    btnTxt->SetColor(isActive ? activeColor : inActiveColor);
}

void ButtonChangeTextColor::Describe(Fields& fields) {
    fields("btnTxt", btnTxt);
    fields("activeColor", activeColor);
    fields("inActiveColor", inActiveColor);
}

void CustomButton::SetIsActive(bool isActive) {
    _isActive = isActive;
    // An unchanged value is not skipped, so calling this with the current state applies the look
    // again.
    if (btnChangeSprite) btnChangeSprite->ChangeVisual(isActive);
    if (btnChangeActiveObject) btnChangeActiveObject->ChangeVisual(isActive);
    if (btnChangeTextColor) btnChangeTextColor->ChangeVisual(isActive);
    CustomStatus();
}

void CustomButton::Describe(Fields& fields) {
    fields("btnChangeSprite", btnChangeSprite);
    fields("btnChangeActiveObject", btnChangeActiveObject);
    fields("btnChangeTextColor", btnChangeTextColor);
    // Describes the flag alone; the parts run when `SetIsActive` is called.
    fields("isActive", _isActive);
}

void CustomButton::Check(Checker& checker) const {
    checker.Require(Btn() != nullptr, "Button", "is needed beside a CustomButton");
}

void CustomButton::Start() {
    Btn()->onClick.AddListener(this, [this] { onClick.Dispatch(); });
}

}  // namespace tuskwatch
