/*
 * Opens and closes popups and keeps the list of those that are open or still closing. OnOpen puts
 * a popup on the list; OnClose turns its buttons off, plays its animation in reverse and takes it
 * off the list only when that has ended. Popups asked for by name come from the catalogue, which
 * makes the instance if needed.
 */
#include "ui/views/UIPopup.h"

#include "core/assets/Resources.h"
#include "core/extension/Components.h"
#include "core/extension/Visibility.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/views/PopupData.h"

namespace tuskwatch {
namespace {

// Entries that have become null are dropped on each access, so a popup that is gone does not keep
// IsPopupOn true.
std::vector<Ref<UIPopup>>& Listed() {
    auto& popups = Runtime::Local<std::vector<Ref<UIPopup>>>();
    std::erase(popups, nullptr);
    return popups;
}

}  // namespace

const std::vector<Ref<UIPopup>>& UIPopup::ActivePopups() {
    return Listed();
}

bool UIPopup::IsPopupComing() {
    return GetPopupData().IsAwaiting();
}

void UIPopup::CloseAllPopup() {
    for (const Ref<UIPopup>& popup : GetPopupData().Instances()) popup->OnClose(nullptr);
}

PopupData& UIPopup::GetPopupData() {
    return *Ref(Resources::Load<PopupData>("Data/PopupData"));
}

void UIPopup::OnOpen() {
    SetButtonsWork(true);
    GameExtension::Show(*this);
    GetTransform().SetAsLastSibling();
    if (std::ranges::count(Listed(), this, &Ref<UIPopup>::Get) == 0) Listed().emplace_back(this);
    UIBaseView::OnOpen();
}

void UIPopup::OnClose(Action onComplete) {
    Anim().SetReverseCompleteCallBack([this, onComplete = std::move(onComplete)] {
        GameExtension::Hide(*this);
        if (onComplete) Guarded(this, onComplete);
        // The callback may have opened this popup again; it is then active and has to stay listed.
        const bool reopened = GetObject().IsActiveSelf();
        if (!reopened) std::erase(Listed(), this);
    });
    Anim().OnReverse();
    SetButtonsWork(false);
}

void UIPopup::Describe(Fields& fields) {
    fields("priority", priority);
}

void UIPopup::OpenByName(std::string_view typeName, std::function<void(UIPopup&)> onComplete) {
    GetPopupData().Request(typeName, [onComplete = std::move(onComplete)](UIPopup& popup) {
        popup.Open();
        // Called without a test, so it must not be empty; OpenViewAsync passes a lambda that
        // checks its own optional callback.
        onComplete(popup);
    });
}

UIPopup* UIPopup::FindByName(std::string_view typeName) {
    return GetPopupData().Find(typeName);
}

void UIPopup::SetButtonsWork(bool work) {
    // A button that stays live while its popup closes acts twice on a double tap: a reward paid twice.
    GetOrAddComponent<CanvasGroup>(GetObject()).SetInteractable(work);
}

}  // namespace tuskwatch
