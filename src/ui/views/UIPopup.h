#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/views/UIBaseView.h"

namespace tuskwatch {

class PopupData;

/// A view above the screens. From the call that closes it until it is hidden, its buttons do nothing; whether it
/// still keeps the pointer off what is behind it is up to its animation. A popup's class derives from `UIPopupOf`.
class UIPopup : public UIBaseView {
public:
    static constexpr int DEFAULT_PRIORITY = 10;
    int priority = DEFAULT_PRIORITY;

    /// Some popup is open or still closing.
    static bool IsPopupOn() { return !ActivePopups().empty(); }
    /// Some popup has been asked for and opens once its template has loaded.
    static bool IsPopupComing();
    /// Those that are open or still closing, in the order they were opened.
    static const std::vector<Ref<UIPopup>>& ActivePopups();
    static void CloseAllPopup();
    static void OpenPopupWithInstance(UIPopup& popup) { popup.Open(); }
    static PopupData& GetPopupData();

    void OnOpen() override;
    void OnClose(Action onComplete) override;
    void Describe(Fields& fields) override;

protected:
    static void OpenByName(std::string_view typeName, std::function<void(UIPopup&)> onComplete);
    static UIPopup* FindByName(std::string_view typeName);

private:
    void SetButtonsWork(bool work);
};

/// Base of the popup class `T`, which has one instance, made from its row of the catalogue:
///
///     SettingPopup::OpenViewAsync([](SettingPopup& popup) { popup.ShowViews(); });
template <class T>
class UIPopupOf : public UIPopup {
public:
    /// Opens the popup and then calls `onComplete`: before it returns, or the first time when the template has loaded.
    /// Further requests made during that load are dropped.
    static void OpenViewAsync(std::function<void(T&)> onComplete = nullptr) {
        OpenByName(ClassName<T>(), [onComplete = std::move(onComplete)](UIPopup& popup) {
            if (onComplete) onComplete(dynamic_cast<T&>(popup));
        });
    }

    /// Null until it has first been opened.
    static T* GetView() { return dynamic_cast<T*>(FindByName(ClassName<T>())); }

    static void CloseView() {
        if (T* popup = GetView()) popup->Close();
    }
};

}  // namespace tuskwatch
