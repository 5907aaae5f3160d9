/*
 * Supplies the opening and closing that views share, both played through the animation that Anim
 * finds or adds.
 */
#include "ui/views/UIBaseView.h"

#include "core/extension/Visibility.h"
#include "ui/animation/TweenAnimations.h"

namespace tuskwatch {

IAnimation& UIBaseView::Anim() {
    if (auto* authored = GetObject().GetComponent<IAnimation>()) return *authored;
    return GetObject().AddComponent<UIDefaultAnimation>();
}

void UIBaseView::OnClose(Action) {
    Anim().OnStop().OnReverse().SetReverseCompleteCallBack([this] { GameExtension::Hide(*this); });
}

void UIBaseView::OpenInFront() {
    GameExtension::Show(*this);
    GetTransform().SetAsLastSibling();
    // Qualified on purpose: a virtual call would re-enter an override such as UIView::OnOpen,
    // which calls this method, and never end.
    UIBaseView::OnOpen();
}

}  // namespace tuskwatch
