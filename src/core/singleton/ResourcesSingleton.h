#pragma once

#include "core/assets/Resources.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// Base of a data asset that is loaded at once from the folder "Data/Singleton".
template <class T>
class ResourcesSingleton : public DataAsset {
public:
    /// Absent when the folder holds no `T`.
    static Ref<T> Instance() {
        Ref<T>& cache = Runtime::Local<Ref<T>, ResourcesSingleton>();
        if (!cache) cache = Resources::LoadFirst<T>("Data/Singleton");
        return cache;
    }
};

}  // namespace tuskwatch
