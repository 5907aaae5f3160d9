#pragma once

#include "engine/canvas/Button.h"
#include "ui/select/CustomSelectViews.h"

namespace tuskwatch {

/// A button with two looks. A click does not change the look: its owner or its group does.
class CustomSelectButton : public Component {
public:
    Ref<Button> btn;  ///< these two are the first on or below its object, unless authored
    Ref<CustomSelectViews> view;
    Signal<> onClick;

    bool IsSelect() const { return _isSelect; }
    void SetIsSelect(bool isSelect);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;
    void Start() override;

private:
    bool _isSelect = false;
};

}  // namespace tuskwatch
