#pragma once

#include "engine/scene/Object.h"

/// A component or a transform stands for its object. Write `Show(*shadow)` for a `Ref`.

namespace tuskwatch::GameExtension {

inline void Show(Object& object) {
    object.SetActive(true);
}
inline void Show(const Component& component) {
    Show(component.GetObject());
}
inline void Show(const Transform& transform) {
    Show(transform.GetObject());
}

inline void Hide(Object& object) {
    object.SetActive(false);
}
inline void Hide(const Component& component) {
    Hide(component.GetObject());
}
inline void Hide(const Transform& transform) {
    Hide(transform.GetObject());
}

}  // namespace tuskwatch::GameExtension
