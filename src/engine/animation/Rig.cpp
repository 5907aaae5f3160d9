/*
 * Draws a rig as a world renderer and runs its player only while the component is enabled.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

std::optional<Rect> Rig::Bounds() const {
    if (!Data()) return std::nullopt;
    // A swing or a fall reaches well outside the set-up pose.
    const Rect& rest = Data()->bounds;
    // The longer side is added all round: a pose from (-1, 0) to (1, 3) has a reach of 3 and gives
    // (-4, -3) to (4, 6) before the object's transform.
    const float reach = std::max(rest.Size().x, rest.Size().y);
    return BoxAround(GetTransform().ToWorld(), {rest.min - reach, rest.max + reach});
}

void Rig::Draw(DrawList& list) {
    DrawRig(list, GetTransform().ToWorld(), _color, GetMaterial());
}

void Rig::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeRig(fields);
    fields("color", _color);
}

void Rig::OnEnable() {
    Renderer::OnEnable();
    SetRunning(true);
}

void Rig::OnDisable() {
    // Undoes `OnEnable` in reverse order.
    SetRunning(false);
    Renderer::OnDisable();
}

}  // namespace tuskwatch
