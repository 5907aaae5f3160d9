#pragma once

#include "engine/canvas/CanvasElement.h"

namespace tuskwatch {

/// Fades its object and all below it together, or takes them out of the pointer's reach.
class CanvasGroup : public CanvasElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When off, the pointer passes through. Fading alone does not let it through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// When off, its buttons do nothing but still block the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Describe(Fields& fields) override;
    /// A group needs no rectangle.
    void Check(Checker&) const override {}
    void Modify(CanvasState& state) const override;

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

}  // namespace tuskwatch
