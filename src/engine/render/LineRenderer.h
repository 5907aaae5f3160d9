#pragma once

#include <vector>

#include "engine/render/effects/RibbonRenderer.h"

namespace tuskwatch {

/// A band through a list of world points.
class LineRenderer final : public RibbonRenderer {
public:
    const std::vector<Vec2>& Positions() const { return _points; }
    void SetPositions(std::vector<Vec2> points) { _points = std::move(points); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// New points lie at the origin.
    void SetPositionCount(int count) { _points.resize(count, Vec2{0}); }
    /// Raises when there is no such point.
    void SetPosition(int index, Vec2 point) { _points.at(index) = point; }

    void Draw(DrawList& list) override { DrawRibbon(list, _points); }

private:
    std::vector<Vec2> _points;
};

}  // namespace tuskwatch
