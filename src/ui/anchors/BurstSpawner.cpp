/*
 * Supplies what the bursting effects share: their timing and size settings, pooled items, and
 * random points to scatter them to.
 */
#include "ui/anchors/BurstSpawner.h"

#include "core/pool/WzPool.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void BurstSpawner::Describe(Fields& fields) {
    fields.Required("offsetY", offsetY);
    fields.Required("maxRadius", maxRadius);
    fields.Required("baseMoveSpeedPerUnit", baseMoveSpeedPerUnit);
    fields.Required("timeMoveStep1", timeMoveStep1);
    fields.Required("timeBwSpawnItem", timeBwSpawnItem);
    fields.Required("timeDelayMove", timeDelayMove);
}

Transform& BurstSpawner::TakeItem(const Template<>& source) {
    Transform& item = WzPool::Spawn(source, &GetTransform())->GetTransform();
    // Items come from a pool and start at nothing, so that the pop can grow them.
    item.SetLocalScale(0);
    return item;
}

Vec2 BurstSpawner::ScatterPoint() const {
    // With a radius of 2 and an `offsetY` of 1, a spawner at (0, 0) scatters within 2 units of (0,
    // 1).
    return GetTransform().Position() + Random::Cosmetic().InsideUnitCircle() * maxRadius + Vec2{0, offsetY};
}

}  // namespace tuskwatch
