/*
 * Finds the object under a screen point by asking one camera after another, and for each the areas
 * and then the surfaces. The first camera with a hit ends the search.
 */
#include "engine/input/PointerTargets.h"

#include "engine/input/PointerArea.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

PointerHit PointerTargets::HitAt(Vec2 point) {
    const std::vector<Camera*> cameras = Camera::All();
    // Runs from the back of the list, so a later camera wins over an earlier one.
    for (auto next = cameras.rbegin(); next != cameras.rend(); ++next) {
        Camera& camera = **next;
        if (camera.TargetTexture()) continue;
        if (Object* object = TopmostAt(camera, camera.ScreenToWorldPoint(point))) return {object, &camera};
    }
    return {};
}

Object* PointerTargets::TopmostAt(const Camera& camera, Vec2 worldPoint) {
    Object* top = nullptr;
    SortKey topOrder;
    int topPriority = 0;
    areas.ForEach([&](const PointerArea& area) {
        if (!camera.Sees(area.GetObject().Layer()) || !area.Contains(worldPoint)) return;
        const SortKey order = area.HitOrder();
        // Priority counts before drawing order, so an area of priority 1 beats one of 0 drawn
        // above it.
        if (top && std::pair(area.Priority(), order) < std::pair(topPriority, topOrder)) return;
        top = &area.GetObject();
        topOrder = order;
        topPriority = area.Priority();
    });
    // Surfaces compete by drawing order alone: one drawn level with or above the best area wins
    // whatever that area's priority.
    surfaces.ForEach([&](const IPointerSurface& surface) {
        const SortKey order = surface.HitOrder();
        if (top && order < topOrder) return;
        if (Object* part = surface.HitAt(camera, worldPoint)) {
            top = part;
            topOrder = order;
        }
    });
    return top;
}

}  // namespace tuskwatch
