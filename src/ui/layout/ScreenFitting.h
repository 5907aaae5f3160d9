#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Anchors its rectangle, whose parent fills the screen, to the part that no notch or system bar hides.
class SafeArea : public Component {
public:
    bool includeBottom = false;  ///< reach the screen's edge on that side all the same
    bool includeTop = false;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;
};

/// Scales the canvas on its object so that all of the reference resolution is in view, whatever the screen's shape.
class MultiResolution : public Component {
public:
    void ChangeMatchScreen();

    void Check(Checker& checker) const override;
    /// Before the canvas's children wake, so that they measure their final layout.
    void Awake() override { ChangeMatchScreen(); }
};

}  // namespace tuskwatch
