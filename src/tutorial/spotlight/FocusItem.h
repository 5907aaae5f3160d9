#pragma once

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

class PointerShield;
class SOBaseTutorialStep;

/// The spotlight: darkens all but a hole round one button, points at it and completes a step when it is tapped.
class FocusItem : public Component {
public:
    Ref<LayoutRect> holderTrs;  ///< fills the screen; parent of the four panels and the hole
    Ref<LayoutRect> rightTrs;
    Ref<LayoutRect> leftTrs;
    Ref<LayoutRect> upTrs;
    Ref<LayoutRect> downTrs;
    Ref<LayoutRect> focusTrs;  ///< the hole
    Ref<Object> hand;
    Ref<Transform> parent;      ///< where the hand points, inside the hole
    Ref<PointerShield> shield;  ///< with the panels: only the target can be tapped, however wide the hole still is
    Ref<LayoutRect> rim;        ///< the frame drawn round the hole, inside it; optional
    Ref<LayoutRect> rimBounds;  ///< what the frame keeps inside when the hole reaches past it a little; optional

    LayoutRect& FocusTrs() const { return *focusTrs; }

    /// For a target on the screen's canvas. With `hideBlack` only the hand shows, and everything stays usable.
    void ShowViewNormal(LayoutRect& target, SOBaseTutorialStep& step, bool hideBlack);
    /// For a target that stands in the world.
    void ShowViewUiWord(LayoutRect& target, SOBaseTutorialStep& step, bool hideBlack);
    /// These two move the hole to another target, on the canvas or in the world, and change nothing else.
    void ShowView(LayoutRect& target) { Aim({&target, false}); }
    void ShowView2(LayoutRect& target) { Aim({&target, true}); }

    /// Shrinks the hole from beyond the screen's edges to that size, and then shows the hand.
    Tween ShowViews(Vec2 position, Vec2 pivotDeltaSize);
    /// Opens the hole beyond the screen again.
    Tween CloseToComplete();
    void UpdateViewByCover() const;
    void MarkComplete();

    void Describe(Fields& fields) override;
    void OnDisable() override;

private:
    struct Target {
        Ref<LayoutRect> rect;
        bool isInWorld = false;

        /// As the interface's camera sees it.
        Rect Bounds() const;
    };

    void Open(Target target, SOBaseTutorialStep& step, bool hideBlack);
    void Aim(Target target);
    void FitRim() const;
    Tween ResizeHole(Vec2 size);

    SOBaseTutorialStep* _step = nullptr;
    Tween _tween;
};

}  // namespace tuskwatch
