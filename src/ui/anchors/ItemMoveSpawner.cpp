/*
 * Flies a burst of pooled items from a starting point to a named anchor. The static calls pick a
 * prefab and an anchor name, take a spawner from the pool at the start position and hand it the
 * job. The spawner releases its items one by one from a routine, then returns itself to the pool.
 * Each item runs its own tween sequence and goes back to the pool when that completes.
 */
#include "ui/anchors/ItemMoveSpawner.h"

#include "core/pool/WzPool.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// The spawner is its items' parent, so it stays until the last has had time to land.
constexpr Seconds kLinger{3};

}  // namespace

void ItemMoveSpawner::SpawnItems(Template<> item, DestinationType type) {
    const Transform* target = DestinationPoint::GetLastDestination(type);
    if (!target) return WzPool::DeSpawn(*this);
    // The position is read once, so the whole burst heads for where the anchor stood at this
    // moment, even if it moves or is hidden later.
    StartRoutine(IESpawnItems(item, target->Position()));
}

void ItemMoveSpawner::Describe(Fields& fields) {
    BurstSpawner::Describe(fields);
    fields.Required("spawnCount", spawnCount);
}

Routine ItemMoveSpawner::IESpawnItems(Template<> item, Vec2 target) {
    for (int i = 0; i < spawnCount; ++i) {
        SpawnItem(item, target);
        // The wait also follows the last item, so the spawner leaves `timeBwSpawnItem` plus
        // `kLinger` after it.
        co_await Seconds(timeBwSpawnItem);
    }
    co_await kLinger;
    WzPool::DeSpawn(*this);
}

void ItemMoveSpawner::SpawnItem(const Template<>& source, Vec2 target) {
    Transform& item = TakeItem(source);
    const Vec2 scatter = ScatterPoint();
    // The item moves out and grows at the same time, rests, then flies on. The flight time is
    // measured from the scatter point because that is where this leg begins.
    Tweens::NewSequence(item)
        .Append(Tweens::Move(item, scatter, timeMoveStep1))
        .Join(Tweens::Scale(item, 1, timeMoveStep1))
        .AppendInterval(timeDelayMove)
        .Append(Tweens::Move(item, target, FlightSeconds(scatter, target)).SetEase(Ease::Linear))
        .OnComplete([&item] { WzPool::DeSpawn(item.GetObject()); });
}

void NeedSpawnItemInfo::Describe(Fields& fields) {
    fields.Required("itemType", itemType);
    fields("itemPrefab", itemPrefab);
    fields.Required("destinationType", destinationType);
}

void ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType type, Vec2 startPos) {
    const std::vector<NeedSpawnItemInfo>& infos = Instance().spawnItemInfos;
    const auto info = std::ranges::find(infos, type, &NeedSpawnItemInfo::itemType);
    if (info != infos.end()) SpawnItems(info->itemPrefab, info->destinationType, startPos);
}

void ItemMoveToDestinationSpawner::SpawnItems(Template<> item, DestinationType type, Vec2 startPos) {
    WzPool::Spawn(Instance().spawnerPrefab, startPos, 0, Instance().contentHolder)->SpawnItems(item, type);
}

void ItemMoveToDestinationSpawner::Describe(Fields& fields) {
    fields("spawnItemInfos", spawnItemInfos);
    fields("spawnerPrefab", spawnerPrefab);
    fields("contentHolder", contentHolder);
}

}  // namespace tuskwatch
