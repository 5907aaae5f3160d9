#include "ui/layout/ScreenFitting.h"

#include "engine/canvas/CanvasScaler.h"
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
    Vec2 minAnchor = device.SafeArea().min / Vec2(device.screen);
    Vec2 maxAnchor = device.SafeArea().max / Vec2(device.screen);
    if (includeBottom) minAnchor.y = 0;
    if (includeTop) maxAnchor.y = 1;
    GetRect().SetAnchors(minAnchor, maxAnchor);
}

void MultiResolution::ChangeMatchScreen() {
    const Ref scaler = GetObject().GetComponent<CanvasScaler>();
    const Vec2 stretch = Vec2(Runtime::Current().GetDevice().screen) / scaler->ReferenceResolution();
    scaler->SetMatchWidthOrHeight(stretch.x >= stretch.y ? 1 : 0);
}

void MultiResolution::Check(Checker& checker) const {
    checker.Require(GetObject().GetComponent<CanvasScaler>(), "CanvasScaler", "is needed beside a MultiResolution");
}

}  // namespace tuskwatch
