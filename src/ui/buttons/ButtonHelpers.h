#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace tuskwatch {

/// Lets taps through the transparent parts of the image on its object.
class ButtonAlphaThreshold : public Component {
public:
    Ref<Image> btnIm;        ///< the one on this object
    float threshold = 0.1f;  ///< pixels less opaque than this take no taps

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

class EventSystem;

/// Reports the selected object, or none, whenever a touch ends; a finger that is lost ends nothing.
class EventSystemEvents : public Component {
public:
    EventSystem* eventSystem = nullptr;  ///< the scene's, from when it wakes

    static Signal<Object*>& OnSelectionUpdated();

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace tuskwatch
