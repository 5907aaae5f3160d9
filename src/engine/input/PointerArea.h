#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sorting.h"

namespace tuskwatch {

/// Where a world object can be pressed. Events go up the tree, so the areas of its children add to its own.
class PointerArea : public Component {
public:
    /// A circle, or a box, in the object's frame.
    struct Shape {
        Vec2 offset{0};
        float radius = 0;
        Vec2 size{0};

        void Describe(Fields& fields);
        bool Contains(Vec2 point) const;
    };

    /// Among areas that overlap, the highest wins; of equals, the one drawn on top.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool Contains(Vec2 worldPoint) const;
    /// That of the topmost picture on or below its object, or else of its parent's.
    SortKey HitOrder() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Shape> _shapes;
    int _priority = 0;
};

}  // namespace tuskwatch
