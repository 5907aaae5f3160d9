/*
 * Works out what an object inherits by applying the elements of each ancestor in turn, and tests
 * points against an element's rectangle.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

CanvasState CanvasState::Of(const Object& object) {
    const Transform* parent = object.GetTransform().Parent();
    // Recurses to the root first, so the outermost object's elements apply before those of the
    // object itself.
    return (parent ? Of(parent->GetObject()) : CanvasState{}).Entering(object);
}

CanvasState CanvasState::Entering(const Object& object) const {
    CanvasState state = *this;
    ForEachElement(object, [&](const CanvasElement& element) { element.Modify(state); });
    return state;
}

void CanvasElement::Check(Checker& checker) const {
    checker.Require(GetTransform().AsRect() != nullptr, "rect", "is needed on a canvas");
}

std::optional<Vec2> CanvasElement::PointInRect(Vec2 worldPoint, Vec2 margin) const {
    const std::optional<Vec2> point = GetTransform().ToWorld().PointWithin(worldPoint);
    const Rect rect = GetRect().LocalRect();
    // The margin widens every side: 0 to 10 with a margin of 2 accepts -2 to 12.
    return point && Rect{rect.min - margin, rect.max + margin}.Contains(*point) ? point : std::nullopt;
}

}  // namespace tuskwatch
