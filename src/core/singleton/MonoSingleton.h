#pragma once

#include <string>

#include "engine/base/Names.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

/// Base of a component that the game has one of. It goes with its scene; the next use finds or makes another.
template <class T>
class MonoSingleton : public Component {
public:
    /// The one in the loaded scenes, hidden or not, or else a new one on an object of its own.
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        T& made = Object::Create(std::string(ClassName<T>()) + " Singleton").template AddComponent<T>();
        Cache() = &made;
        return made;
    }

    /// Never makes one: for code that runs while a scene is being torn down.
    static T* Existing() {
        Ref<T>& cache = Cache();
        if (!cache) cache = Scenes::FindFirst<T>();
        return cache;
    }

private:
    static Ref<T>& Cache() { return Runtime::Local<Ref<T>, MonoSingleton>(); }
};

}  // namespace tuskwatch
