#pragma once

#include "core/pool/WzPoolers.h"

/// Takes objects from the pool and gives them back. An absent template or clone makes a call do nothing.

namespace tuskwatch::WzPool {

/// Under a parent, an `Object` ends at local position zero. Any other `T` is for the caller to place.
template <class T>
Ref<T> Spawn(const Template<T>& source, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!source) return nullptr;
    WzPoolers& pool = WzPoolers::Instance();
    if constexpr (std::is_same_v<T, Object>) {
        return &pool.Spawn(*source.Asset(), parent, worldPositionStays);
    } else {
        return &Template<T>::Of(pool.SpawnForComponent(*source.Asset(), parent, worldPositionStays));
    }
}

/// At a world position and rotation, which it has before it is enabled.
template <class T>
Ref<T> Spawn(const Template<T>& source, Vec2 position, float rotation, Transform* parent = nullptr) {
    if (!source) return nullptr;
    return &Template<T>::Of(WzPoolers::Instance().Spawn(*source.Asset(), position, rotation, parent));
}

void DeSpawn(Object& clone, float delay = 0);
void DeSpawn(Object* clone, float delay = 0);
void DeSpawn(const Component& clone, float delay = 0);
void DeSpawn(const Component* clone, float delay = 0);

/// Returns every clone of the template, in use or not.
template <class T>
void DeSpawnAll(const Template<T>& source) {
    if (source) WzPoolers::Instance().ParkAll(source.Asset());
}

}  // namespace tuskwatch::WzPool
