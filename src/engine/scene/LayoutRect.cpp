/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position: each
 * setter stores its values and calls `Arrange`, which hands a changed rectangle on to the
 * children.
 */
#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Arrange();
}

void LayoutRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Arrange();
}

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Arrange();
}

void LayoutRect::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Arrange();
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The position is the pivot's, not the corner's: on one axis, offsets 10 and 30 with pivot 0.5
    // give a size delta of 20 and a position of 20.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Arrange();
}

Rect LayoutRect::WorldRect() const {
    const Affine& frame = ToWorld();
    const Vec2 center = frame.Point(LocalRect().Center());
    const Vec2 half = (glm::abs(frame.x * _size.x) + glm::abs(frame.y * _size.y)) * 0.5f;
    return {center - half, center + half};
}

Rect LayoutRect::AnchorBox() const {
    const LayoutRect* parent = Parent() ? Parent()->AsRect() : nullptr;
    if (!parent) return {};
    const Rect outer = parent->LocalRect();
    return {outer.min + outer.Size() * _anchorMin, outer.min + outer.Size() * _anchorMax};
}

void LayoutRect::OnMoved() {
    const Rect box = AnchorBox();
    // The sum in `Arrange` solved for the anchored position, so that the next layout keeps the new
    // place.
    _anchoredPosition = LocalPosition() - box.min - box.Size() * _pivot;
}

void LayoutRect::Arrange() {
    const Rect box = AnchorBox();
    _size = box.Size() + _sizeDelta;
    Place(box.min + box.Size() * _pivot + _anchoredPosition);
    // Children are laid out from the size and pivot alone, so a mere move stops here.
    if (LocalRect() == _arrangedFor) return;
    _arrangedFor = LocalRect();
    for (Transform* child : Children()) {
        if (LayoutRect* rect = child->AsRect()) rect->Arrange();
    }
}

}  // namespace tuskwatch
