/*
 * Tests world points against circles and boxes in the object's own frame, and keeps the area
 * listed in `PointerTargets` while it is enabled. `PointerTargets` asks `Contains` first, then
 * ranks the areas that were hit by priority and `HitOrder`.
 */
#include "engine/input/PointerArea.h"

#include "engine/input/PointerTargets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void PointerArea::Shape::Describe(Fields& fields) {
    fields("offset", offset);
    fields("radius", radius);
    fields("size", size);
}

bool PointerArea::Shape::Contains(Vec2 point) const {
    if (radius > 0) return SqrDistance(point, offset) <= radius * radius;
    return Rect{offset - size / 2.0f, offset + size / 2.0f}.Contains(point);
}

bool PointerArea::Contains(Vec2 worldPoint) const {
    // When the transform yields no local point, nothing is hit.
    const std::optional<Vec2> point = GetTransform().ToWorld().PointWithin(worldPoint);
    return point && std::ranges::any_of(_shapes, [&](const Shape& shape) { return shape.Contains(*point); });
}

SortKey PointerArea::HitOrder() const {
    std::optional<SortKey> top;
    // Climbs past the parent too, until some subtree has a running renderer; if none has, the
    // default key is returned.
    for (const Transform* at = &GetTransform(); at && !top; at = at->Parent()) {
        for (const Renderer* renderer : at->GetObject().GetComponentsInChildren<Renderer>()) {
            // An empty optional compares below any key, so the first running renderer is taken as
            // it is.
            if (renderer->IsRunning()) top = std::max(top, std::optional(renderer->GetSortKey()));
        }
    }
    return top.value_or(SortKey{});
}

void PointerArea::Describe(Fields& fields) {
    fields.Required("shapes", _shapes);
    fields("priority", _priority);
}

void PointerArea::Check(Checker& checker) const {
    for (const Shape& shape : _shapes) {
        // Exactly one must hold: a radius together with a full size fails, and so does a size of
        // (2, 0) alone.
        checker.Require((shape.radius > 0) != (shape.size.x > 0 && shape.size.y > 0), "shapes",
                        "each need either a radius or a size");
    }
}

void PointerArea::OnEnable() {
    PointerTargets::Get().areas.Add(*this);
}

void PointerArea::OnDisable() {
    PointerTargets::Get().areas.Remove(*this);
}

}  // namespace tuskwatch
