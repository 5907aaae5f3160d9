/*
 * Fits the interface to the device's screen in two independent ways: one component turns the safe
 * rectangle into anchors, the other picks the axis that a canvas scaler follows. Both read the
 * current device when they wake, and neither watches for a later change.
 */
#include "ui/layout/ScreenFitting.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

void SafeArea::Describe(Fields& fields) {
    fields("includeBottom", includeBottom);
    fields("includeTop", includeTop);
}

void SafeArea::Check(Checker& checker) const {
    checker.Require(GetTransform().AsRect(), "rect", "is needed by a SafeArea");
}

void SafeArea::Awake() {
    const Device& device = Runtime::Current().GetDevice();
    _rectTransform = &GetRect();
    _safeArea = device.SafeArea();
    // Anchors are fractions of the parent, so pixels are divided by the screen's size: a safe area
    // from y 100 to 1900 on a screen 2000 high gives 0.05 and 0.95.
    _minAnchor = _safeArea.min / Vec2(device.screen);
    _maxAnchor = _safeArea.max / Vec2(device.screen);
    if (includeBottom) _minAnchor.y = 0;
    if (includeTop) _maxAnchor.y = 1;
    _rectTransform->SetAnchors(_minAnchor, _maxAnchor);
}

void MultiResolution::ChangeMatchScreen() {
    // A screen relatively wider than the reference is fitted by its height, a narrower one by its width.
    const Vec2 stretch = Vec2(Runtime::Current().GetDevice().screen) / canvasScaler->ReferenceResolution();
    // With a 1920x1080 reference, a 2400x1080 screen stretches by 1.25 and 1, so the height (1) is
    // matched.
    canvasScaler->SetMatchWidthOrHeight(stretch.x >= stretch.y ? 1 : 0);
}

void MultiResolution::Describe(Fields& fields) {
    fields("canvasScaler", canvasScaler);
}

void MultiResolution::Check(Checker& checker) const {
    checker.Require(&canvasScaler->GetObject() == &GetObject(), "canvasScaler",
                    "must be on the MultiResolution's own object");
}

}  // namespace tuskwatch
