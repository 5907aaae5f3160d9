#pragma once

#include "engine/scene/Transform.h"

namespace tuskwatch {

/// A transform with a rectangle that is laid out inside its parent's. The two anchors mark a box in the parent, as
/// shares of its size from the bottom left; the rectangle is that box grown by `SizeDelta`, with its pivot
/// `AnchoredPosition` away from the same point of the box. Every change takes effect at once, in the children too.
class LayoutRect final : public Transform {
public:
    LayoutRect* AsRect() override { return this; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// The lower-left corner, from the lower-left anchor.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// The upper-right corner, from the upper-right anchor.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    /// Whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }
    /// In its own frame, whose origin is the pivot.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    /// The upright box round it in world space.
    Rect WorldRect() const;

private:
    friend class Object;
    explicit LayoutRect(Object& object) : Transform(object) {}
    void OnMoved() override;
    void OnReparented() override { Arrange(); }
    Rect AnchorBox() const;
    void Arrange();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Vec2 _size{100};
    Rect _arrangedFor;  ///< the local rectangle that the children were last laid out in
};

}  // namespace tuskwatch
