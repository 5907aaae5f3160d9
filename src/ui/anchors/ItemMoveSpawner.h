#pragma once

#include <vector>

#include "core/singleton/MonoSingleton.h"
#include "ui/anchors/BurstSpawner.h"
#include "ui/anchors/DestinationPoint.h"

namespace tuskwatch {

/// One burst of items that fly to an anchor.
class ItemMoveSpawner : public BurstSpawner {
public:
    int spawnCount = 0;

    /// To the last anchor of that name; without one nothing flies.
    void SpawnItems(Template<> item, DestinationType type);

    void Describe(Fields& fields) override;

private:
    Routine IESpawnItems(Template<> item, Vec2 target);
    void SpawnItem(const Template<>& source, Vec2 target);
};

TUSKWATCH_ENUM(SpawnItemType, Coin, Star);

/// What a kind of item looks like and where it flies to.
struct NeedSpawnItemInfo {
    SpawnItemType itemType = SpawnItemType::Coin;
    Template<> itemPrefab;
    DestinationType destinationType = DestinationType::None;

    void Describe(Fields& fields);
};

/// Starts bursts of items from a point of the interface.
class ItemMoveToDestinationSpawner : public MonoSingleton<ItemMoveToDestinationSpawner> {
public:
    std::vector<NeedSpawnItemInfo> spawnItemInfos;
    Template<ItemMoveSpawner> spawnerPrefab;
    Ref<Transform> contentHolder;

    /// Does nothing for a kind that is not listed.
    static void SpawnItems(SpawnItemType type, Vec2 startPos);
    static void SpawnItems(Template<> item, DestinationType type, Vec2 startPos);

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
