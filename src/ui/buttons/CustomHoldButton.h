#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/input/PointerHandlers.h"

namespace tuskwatch {

/// Clicks once when it is tapped, and again and again while it is held.
class CustomHoldButton : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
public:
    std::vector<const Sprite*> btnSprites;  ///< for its image: interactable, then not; or none
    std::vector<Color> btnColors;           ///< likewise
    float timeCdCallClick2 = 0.25f;         ///< seconds between the clicks of a hold
    Signal<> onClick;

    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool isInteractable);
    /// Clicks, if it is interactable.
    void Dispatch();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override { SetIsInteractable(_isInteractable); }
    void OnDisable() override { _holdCt.Stop(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _holdCt.Stop(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    Ref<Image> BtnIm() const { return GetObject().GetComponent<Image>(); }
    Routine IEHold();

    bool _isInteractable = true;
    bool _clickedInThisPress = false;
    RoutineHandle _holdCt;
};

}  // namespace tuskwatch
