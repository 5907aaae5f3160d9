#include "engine/render/effects/RibbonRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// Points nearer than this count as one.
constexpr float kShortestStep = 1e-3f;
/// A sharp corner sticks out by at most this many half widths.
constexpr float kMitreLimit = 2;

/// From the path to the left edge of a band of width 2, where it turns from one direction to another.
Vec2 Mitre(Vec2 before, Vec2 after) {
    Vec2 along = Normalized(before + after);
    if (along == Vec2{0}) along = before;
    const float reach = 1 / std::max(std::max(glm::dot(along, before), glm::dot(along, after)), 1 / kMitreLimit);
    return Vec2{-along.y, along.x} * reach;
}

}  // namespace

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields("startWidth", _startWidth);
    fields("endWidth", _endWidth);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
}

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Vec2> points) const {
    std::vector<Vec2> path;
    path.reserve(points.size());
    float length = 0;
    for (const Vec2 point : points) {
        const float step = path.empty() ? 0 : glm::distance(path.back(), point);
        if (!path.empty() && step < kShortestStep) continue;
        length += step;
        path.push_back(point);
    }
    if (path.size() < 2) return;

    DrawVertex lastLeft;
    DrawVertex lastRight;
    float covered = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = i > 0 ? path[i] - path[i - 1] : Vec2{0};
        const Vec2 after = i + 1 < path.size() ? path[i + 1] - path[i] : Vec2{0};
        covered += glm::length(before);
        const float share = covered / length;
        const Vec2 side = Mitre(Normalized(before), Normalized(after)) * (std::lerp(_startWidth, _endWidth, share) / 2);
        const Color color = _startColor + (_endColor - _startColor) * share;
        const DrawVertex left{path[i] + side, {1 - share, 0}, color};
        const DrawVertex right{path[i] - side, {1 - share, 1}, color};
        if (i > 0) list.AddPolygon(_sprite, std::array{lastLeft, lastRight, right, left}, &GetMaterial());
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace tuskwatch
