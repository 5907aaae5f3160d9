#include "core/pool/WzPool.h"

namespace tuskwatch::WzPool {

void DeSpawn(Object& clone, float delay) {
    if (clone.IsDestroyed()) return;
    // While a scene is torn down its pool may be gone already, and a new one would have nothing to park.
    if (delay <= 0 && !WzPoolers::Existing()) return clone.SetActive(false);
    WzPoolers::Instance().DeSpawn(clone, delay);
}

void DeSpawn(Object* clone, float delay) {
    if (clone) DeSpawn(*clone, delay);
}

void DeSpawn(const Component& clone, float delay) {
    DeSpawn(clone.GetObject(), delay);
}

void DeSpawn(const Component* clone, float delay) {
    if (clone) DeSpawn(*clone, delay);
}

}  // namespace tuskwatch::WzPool
