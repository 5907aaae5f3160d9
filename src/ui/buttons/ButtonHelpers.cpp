#include "ui/buttons/ButtonHelpers.h"

#include "audio/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "ui/messages/Toast.h"

namespace tuskwatch {

void ButtonAlphaThreshold::Describe(Fields& fields) {
    fields("threshold", threshold);
}

void ButtonAlphaThreshold::Check(Checker& checker) const {
    checker.Require(GetObject().GetComponent<Image>(), "Image", "is needed beside a ButtonAlphaThreshold");
}

void ButtonAlphaThreshold::Start() {
    Ref(GetObject().GetComponent<Image>())->SetAlphaHitThreshold(threshold);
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

void EventSystemEvents::LateUpdate() {
    if (Pointer::WasReleased()) OnSelectionUpdated().Dispatch(EventSystem::Get().SelectedObject());
}

}  // namespace tuskwatch
