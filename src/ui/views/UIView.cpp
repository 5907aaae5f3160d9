/*
 * Keeps which screen is current and which ones can be returned to, and moves between them. Screens
 * asked for by name come from the catalogue and reach OpenView unless their class is current
 * already. OpenView remembers the outgoing screen if told to, closes it, opens the next and
 * records that as current. With a transition, the closing and opening are handed to the cover as a
 * callback.
 */
#include "ui/views/UIView.h"

#include <typeinfo>

#include "core/assets/Resources.h"
#include "core/extension/Visibility.h"
#include "ui/overlays/FlashPanelMediator.h"
#include "ui/views/ScreenData.h"

namespace tuskwatch {
namespace {

struct Navigation {
    static Navigation& Get() { return Runtime::Local<Navigation>(); }

    Ref<UIView> current;
    std::vector<Ref<UIView>> history;
};

}  // namespace

UIView* UIView::CurrentScreen() {
    return Navigation::Get().current;
}

const std::vector<Ref<UIView>>& UIView::HistoryView() {
    return Navigation::Get().history;
}

ScreenData& UIView::GetScreenData() {
    return *Ref(Resources::Load<ScreenData>("Data/ScreenData"));
}

void UIView::OpenView(UIView& view, bool remember, bool isUseTransition) {
    Navigation& navigation = Navigation::Get();
    if (navigation.current && remember) navigation.history.push_back(navigation.current);

    // Holds its own references to both screens, because `navigation.current` is overwritten below,
    // possibly before a covered change has run.
    const Action change = [from = navigation.current, to = Ref(&view)] {
        if (from) from->OnClose(nullptr);
        if (to) to->Open();
    };
    if (isUseTransition) {
        BehindCover(change, [] { return true; });
    } else {
        change();
    }
    // Set without waiting for the cover, so CurrentScreen may already name a screen that is still
    // to open.
    navigation.current = &view;
}

void UIView::ShowLast(bool isUseTransition) {
    std::vector<Ref<UIView>>& history = Navigation::Get().history;
    std::erase(history, nullptr);
    if (history.empty()) return;
    UIView& last = *history.back();
    history.pop_back();
    // The screen being left is not remembered: after A, then B with A remembered, this returns to
    // A with an empty history, and a second call does nothing.
    OpenView(last, false, isUseTransition);
}

void UIView::OpenScreenWithInstance(UIView& screen, bool remember) {
    const UIView* current = CurrentScreen();
    // Compares exact classes, so a screen of a derived class counts as a different one.
    if (!current || typeid(*current) != typeid(screen)) OpenView(screen, remember, false);
}

void UIView::OpenScreenByTypeAsync(std::string_view typeName, bool remember) {
    RequestByName(typeName, [remember](UIView& screen) { OpenScreenWithInstance(screen, remember); });
}

Async<Template<UIView>> UIView::PreloadAsyncView(std::string_view typeName) {
    return GetScreenData().GetScreenAsync(typeName);
}

void UIView::OnOpen() {
    OpenInFront();
    Navigation::Get().current = this;
}

void UIView::OnClose(Action onComplete) {
    Anim().OnStop().SetReverseCompleteCallBack([this, onComplete = std::move(onComplete)] {
        GameExtension::Hide(*this);
        if (onComplete) onComplete();
    });
    Anim().OnReverse();
}

void UIView::RequestByName(std::string_view typeName, std::function<void(UIView&)> use) {
    GetScreenData().Request(typeName, std::move(use));
}

UIView* UIView::FindByName(std::string_view typeName) {
    return GetScreenData().Find(typeName);
}

void UIView::BehindCover(Action change, std::function<bool()> isDone) {
    FlashPanelMediator::OpenWithPredicate(std::move(isDone), std::move(change), nullptr);
}

}  // namespace tuskwatch
