#pragma once

#include <deque>

#include "engine/render/effects/RibbonRenderer.h"

namespace tuskwatch {

/// A band that starts at its object and runs back along the way it came. Hiding it clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    void Clear() { _marks.clear(); }

    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    float _time = 0.25f;  ///< seconds that a point of the way stays
    float _minVertexDistance = 0.1f;
    std::deque<Mark> _marks;  ///< newest first; only the last may have expired
};

}  // namespace tuskwatch
