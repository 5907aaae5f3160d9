#pragma once

#include <vector>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

class CanvasGroup;
class CustomSelectButton;

/// One tab: its button and what it shows.
struct ViewWithButton {
    Ref<CustomSelectButton> btn;
    Ref<Object> view;

    void Describe(Fields& fields);
};

/// The tab bar. It switches between the tabs' views, and is out of reach from a battle's start to its end.
class UIManager : public MonoSingleton<UIManager> {
public:
    std::vector<ViewWithButton> tabs;  ///< in the bar's order; the third is home
    Ref<CanvasGroup> navigationBar;
    Ref<Object> blackPanel;  ///< darkens the battlefield behind the texts at the top

    void ChangeViews(const ViewWithButton& tab);
    /// Goes home and, a frame later, into a battle on the first map with whatever gold is left.
    void GotoBattle();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void Start() override;

private:
    void SetBarAvailable(bool available);
};

}  // namespace tuskwatch
