#pragma once

#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// Base of a plain object that is made on first use and lives as long as the runtime.
template <class T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return Runtime::Local<T>(); }
};

}  // namespace tuskwatch
