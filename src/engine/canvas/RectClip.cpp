/*
 * Narrows the clip handed down to it by its own world box, so nested clips intersect.
 */
#include "engine/canvas/RectClip.h"

#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

void RectClip::Modify(CanvasState& state) const {
    const Rect own = GetRect().WorldRect();
    state.clip = state.clip ? Intersection(*state.clip, own) : own;
}

}  // namespace tuskwatch
