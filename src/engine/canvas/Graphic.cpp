/*
 * Runs the tests common to all graphics before the subclass hooks Paint and IsSolidAt are asked.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("material", _material);
    fields("raycastTarget", _raycastTarget);
    fields("hitMargin", _hitMargin);
}

void Graphic::Draw(DrawList& list, float alpha) const {
    // The graphic's own alpha is clamped before the groups fade it: 2 under a group at 0.5 paints
    // at 0.5, not 1.
    if (_color.a > 0) Paint(list, _color.WithAlpha(Clamp01(_color.a) * alpha));
}

bool Graphic::IsHit(Vec2 worldPoint) const {
    if (!_raycastTarget) return false;
    const std::optional<Vec2> point = PointInRect(worldPoint, _hitMargin);
    return point && IsSolidAt(*point);
}

}  // namespace tuskwatch
