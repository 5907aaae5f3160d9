/*
 * Holds three independent button helpers: one sets how opaque an image must be to take a tap, one
 * answers clicks with a sound and a toast, and one announces the selected object when the pointer
 * is lifted.
 */
#include "ui/buttons/ButtonHelpers.h"

#include "audio/AudioManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "ui/messages/Toast.h"

namespace tuskwatch {

void ButtonAlphaThreshold::Describe(Fields& fields) {
    fields("btnIm", btnIm);
    fields("threshold", threshold);
}

void ButtonAlphaThreshold::Check(Checker& checker) const {
    checker.Require(&btnIm->GetObject() == &GetObject(), "btnIm", "must be on the ButtonAlphaThreshold's own object");
}

void ButtonAlphaThreshold::Start() {
    btnIm->SetAlphaHitThreshold(threshold);
}

void LockButton::OnMyBtnClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    Toast::Show("Coming soon!!!");
}

void LockButton::Describe(Fields& fields) {
    fields("myBtn", myBtn);
}

void LockButton::Start() {
    myBtn->onClick.AddListener(this, &LockButton::OnMyBtnClick);
}

Signal<Object*>& EventSystemEvents::OnSelectionUpdated() {
    return Runtime::Local<Signal<Object*>, EventSystemEvents>();
}

void EventSystemEvents::Awake() {
    eventSystem = &EventSystem::Get();
}

void EventSystemEvents::LateUpdate() {
    // Read in the late update, so a selection changed by this frame's ordinary updates is already
    // in place when the listeners hear of it.
    if (Pointer::WasLifted()) OnSelectionUpdated().Dispatch(eventSystem->SelectedObject());
}

}  // namespace tuskwatch
