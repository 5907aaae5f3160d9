#pragma once

#include <functional>

#include "engine/canvas/Graphic.h"

namespace tuskwatch {

/// An unseen sheet that takes every press in its rectangle, but for those meant for what it lets through.
class PointerShield : public Graphic {
public:
    /// `test` is given the object that the press would reach without the shield, through any camera.
    void LetThrough(std::function<bool(const Object&)> test) { _letsThrough = std::move(test); }

protected:
    void Paint(DrawList&, Color) const override {}
    bool IsSolidAt(Vec2 point) const override;

private:
    std::function<bool(const Object&)> _letsThrough;
    mutable bool _isLookingBehind = false;
};

}  // namespace tuskwatch
