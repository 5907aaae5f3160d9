/*
 * Keeps the shared life record until its last holder, the entity itself or a watch, lets go and
 * deletes it.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace tuskwatch {

Entity::~Entity() {
    _life->alive = false;
    if (--_life->holders == 0) delete _life;
}

void LifeWatch::Free(Entity::Life* life) {
    delete life;
}

void ThrowAbsentRef() {
    throw std::logic_error("used a reference that is not set, or whose target is destroyed");
}

}  // namespace tuskwatch
