#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

class DrawList;

/// What an object on a canvas inherits from the groups and clips on it and above it.
struct CanvasState {
    float alpha = 1;
    bool takesHits = true;
    bool interactable = true;
    std::optional<Rect> clip;  ///< in world space

    static CanvasState Of(const Object& object);
    /// This state, of an object's parent, with the object's own elements applied.
    CanvasState Entering(const Object& object) const;
};

/// A component that takes part in drawing or hit-testing the canvas above it.
class CanvasElement : public Component {
public:
    /// Changes what its object and all below it inherit.
    virtual void Modify(CanvasState&) const {}
    /// `alpha` is that of the canvas groups, to be multiplied into its own.
    virtual void Draw(DrawList&, float /*alpha*/) const {}
    virtual bool IsHit(Vec2 /*worldPoint*/) const { return false; }

    void Check(Checker& checker) const override;

protected:
    /// The point in the object's own frame, if it lies within `margin` of its rectangle.
    std::optional<Vec2> PointInRect(Vec2 worldPoint, Vec2 margin = Vec2{0}) const;
};

/// Visits the object's running canvas elements.
template <class Visit>
void ForEachElement(const Object& object, Visit&& visit) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) visit(*element);
    }
}

}  // namespace tuskwatch
