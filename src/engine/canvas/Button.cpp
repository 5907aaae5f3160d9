/*
 * Makes its object the selected one on press and raises `onClick` on click, asking each time anew
 * whether its flag and the groups above allow it.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

bool Button::IsInteractable() const {
    return _interactable && CanvasState::Of(GetObject()).interactable;
}

void Button::Describe(Fields& fields) {
    fields("interactable", _interactable);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) EventSystem::Get().SetSelectedObject(&GetObject());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Dispatch();
}

}  // namespace tuskwatch
