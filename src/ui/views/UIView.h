#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/flow/Async.h"
#include "engine/scene/Template.h"
#include "ui/views/UIBaseView.h"

namespace tuskwatch {

class ScreenData;

class IUseTransition {
public:
    virtual ~IUseTransition() = default;
    virtual bool IsUseTransition() const = 0;
    virtual void SetIsUseTransition(bool use) = 0;
};

class IStartServices {
public:
    virtual ~IStartServices() = default;
    virtual bool IsOnShow() const = 0;
    virtual void SetIsOnShow(bool isOnShow) = 0;
};

/// A component without members, that a view's object can carry as a marker.
class bassse : public Component {};

/// A full-screen view, of which one is current. With `remember`, the screen that is left can be returned to; with
/// `isUseTransition`, the change happens behind the cover. A screen's class derives from `UIViewOf`.
class UIView : public UIBaseView {
public:
    static UIView* CurrentScreen();
    /// The screens to return to, the latest last.
    static const std::vector<Ref<UIView>>& HistoryView();
    static ScreenData& GetScreenData();

    static void OpenView(UIView& view, bool remember, bool isUseTransition);
    /// Returns to the screen remembered last, if there is one.
    static void ShowLast(bool isUseTransition);
    static void OpenPrevious() { ShowLast(false); }
    /// Does nothing when a screen of exactly that class is current.
    static void OpenScreenWithInstance(UIView& screen, bool remember);
    static void OpenScreenByTypeAsync(std::string_view typeName, bool remember);
    static Async<Template<UIView>> PreloadAsyncView(std::string_view typeName);

    void OnOpen() override;
    void OnClose(Action onComplete) override;

protected:
    static void RequestByName(std::string_view typeName, std::function<void(UIView&)> use);
    static UIView* FindByName(std::string_view typeName);
    /// Runs `change` once the cover hides the screen, and clears the cover when `isDone`.
    static void BehindCover(Action change, std::function<bool()> isDone);
};

/// Base of the screen class `T`, which has one instance, made from its row of the catalogue.
template <class T>
class UIViewOf : public UIView {
public:
    using Callback = std::function<void(T&)>;

    /// A `T` is the current screen.
    static bool IsLoaded() { return dynamic_cast<T*>(CurrentScreen()) != nullptr; }
    /// Null until it has first been opened.
    static T* GetView() { return dynamic_cast<T*>(FindByName(ClassName<T>())); }
    static Async<Template<UIView>> PreloadView() { return PreloadAsyncView(ClassName<T>()); }

    /// Opens the screen, once its template has loaded, and then calls `onComplete`.
    static void OpenViewAsync(Callback onComplete = nullptr, bool remember = false, bool isUseTransition = false) {
        if (isUseTransition) return OpenWithTransitionAsync(std::move(onComplete), remember);
        RequestByName(ClassName<T>(), [onComplete = std::move(onComplete), remember](UIView& screen) {
            OpenScreenWithInstance(screen, remember);
            if (onComplete) onComplete(dynamic_cast<T&>(screen));
        });
    }

    static void OpenWithTransitionAsync(Callback onComplete, bool remember) {
        BehindCover([onComplete = std::move(onComplete), remember] { OpenViewAsync(onComplete, remember); }, IsLoaded);
    }

    static void OpenScreenWithInstance(UIView& screen, bool remember) {
        if (!IsLoaded()) OpenView(screen, remember, false);
    }

    static void CloseView() {
        if (T* screen = GetView()) screen->Close();
    }
};

}  // namespace tuskwatch
