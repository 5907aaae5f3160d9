/*
 * Folds a group into the inherited state: alphas multiply, 0.5 within 0.5 giving 0.25, and a flag
 * once off stays off below.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("blocksRaycasts", _blocksRaycasts);
    fields("interactable", _interactable);
}

void CanvasGroup::Modify(CanvasState& state) const {
    state.alpha *= _alpha;
    state.takesHits &= _blocksRaycasts;
    state.interactable &= _interactable;
}

}  // namespace tuskwatch
