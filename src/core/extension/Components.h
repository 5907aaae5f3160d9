#pragma once

#include "engine/scene/Object.h"

namespace tuskwatch {

/// The object's first `T`, which is added when it has none.
template <class T>
T& GetOrAddComponent(Object& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

}  // namespace tuskwatch
