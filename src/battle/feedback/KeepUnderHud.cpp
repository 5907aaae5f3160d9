#include "battle/feedback/KeepUnderHud.h"

#include "battle/CameraController.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void KeepUnderHud::Describe(Fields& fields) {
    fields("hudDepth", hudDepth);
}

void KeepUnderHud::Check(Checker& checker) const {
    checker.Require(hudDepth >= 0, "hudDepth", "must not be below 0");
}

void KeepUnderHud::Awake() {
    _rest = GetTransform().LocalPosition();
}

void KeepUnderHud::OnDisable() {
    GetTransform().SetLocalPosition(_rest);
}

void KeepUnderHud::LateUpdate() {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(_rest);
    const CameraController* cameras = CameraController::Existing();
    if (!cameras) return;
    // The cameras have moved and the characters walked by now, so this is the place that is drawn.
    const float lowest = cameras->mainCamera->View().max.y - cameras->safeAreaWorldInsets.y - hudDepth;
    const Vec2 at = transform.Position();
    if (at.y > lowest) transform.SetPosition({at.x, lowest});
}

}  // namespace tuskwatch
