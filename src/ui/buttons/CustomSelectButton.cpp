/*
 * Forwards button clicks and passes the selected state to a view, keeping the two apart so that
 * whoever listens decides what is selected. The view is settled in `OnLoaded`, so `SetIsSelect`
 * must come after it.
 */
#include "ui/buttons/CustomSelectButton.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void CustomSelectButton::SetIsSelect(bool isSelect) {
    _isSelect = isSelect;
    view->SetIsSelect(isSelect);
}

void CustomSelectButton::Describe(Fields& fields) {
    fields.Optional("btn", btn);
    fields.Optional("view", view);
}

void CustomSelectButton::OnLoaded() {
    // An authored reference wins over the search. If neither gives one, `Check` reports it, since
    // later calls do not test for null.
    if (!btn) btn = GetObject().GetComponentInChildren<Button>();
    if (!view) view = GetObject().GetComponentInChildren<CustomSelectViews>();
}

void CustomSelectButton::Check(Checker& checker) const {
    checker.Require(btn != nullptr, "btn", "finds no Button");
    checker.Require(view != nullptr, "view", "finds no CustomSelectViews");
}

void CustomSelectButton::Start() {
    btn->onClick.AddListener(this, [this] { onClick.Dispatch(); });
}

}  // namespace tuskwatch
