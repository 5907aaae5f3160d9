#include "core/pool/WzPool.h"

namespace tuskwatch::WzPool {

void DeSpawn(Object& clone, float delay) {
    if (!clone.IsDestroyed()) WzPoolers::Instance().DeSpawn(clone, delay);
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
