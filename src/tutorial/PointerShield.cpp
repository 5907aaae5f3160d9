/*
 * Decides whether the shield takes a press by asking the event system what lies behind it and
 * putting that object to the test.
 */
#include "tutorial/PointerShield.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

bool PointerShield::IsSolidAt(Vec2 point) const {
    if (_isLookingBehind) return false;
    const Camera& camera = *GetObject().GetComponentInParent<Canvas>()->GetCamera();
    // The search asks this shield too; the flag makes it answer false, which ends the recursion.
    _isLookingBehind = true;
    const Object* behind = EventSystem::ReachedAt(camera.WorldToScreenPoint(GetTransform().ToWorld().Point(point)));
    _isLookingBehind = false;
    return !(behind && _letsThrough && _letsThrough(*behind));
}

}  // namespace tuskwatch
