#pragma once

#include "engine/canvas/Button.h"

namespace tuskwatch {

/// Lets taps through the transparent parts of the image on its object.
class ButtonAlphaThreshold : public Component {
public:
    float threshold = 0.1f;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Start() override;
};

/// Makes a button stand in for a feature that is not there yet.
class LockButton : public Component {
public:
    Ref<Button> myBtn;

    void OnMyBtnClick();

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Reports the selected object, or none, whenever a touch ends.
class EventSystemEvents : public Component {
public:
    static Signal<Object*>& OnSelectionUpdated();

    void LateUpdate() override;
};

}  // namespace tuskwatch
