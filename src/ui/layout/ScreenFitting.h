#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Anchors its rectangle, whose parent fills the screen, to the part that no notch or system bar hides.
/// It does so once, when it wakes.
class SafeArea : public Component {
public:
    bool includeBottom = false;  ///< reach the screen's edge on that side all the same
    bool includeTop = false;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;

private:
    Vec2 _maxAnchor{1};
    Vec2 _minAnchor{0};
    Ref<LayoutRect> _rectTransform;
    Rect _safeArea;  ///< screen pixels
};

/// Scales the canvas on its object so that all of the reference resolution is in view, whatever the screen's shape.
class MultiResolution : public Component {
public:
    Ref<CanvasScaler> canvasScaler;  ///< the one on this object

    void ChangeMatchScreen();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    /// Before the canvas's children wake, so that they measure their final layout.
    void Awake() override { ChangeMatchScreen(); }
};

}  // namespace tuskwatch
