#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Raises `onClick` when a graphic on its object, or below it, is tapped.
class Button : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    Signal<> onClick;

    /// By its own flag and by every canvas group above it. A button that is not interactable still blocks the pointer.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool _interactable = true;
};

}  // namespace tuskwatch
