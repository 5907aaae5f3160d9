/*
 * Binds a hero's fields and checks that its lists are long enough for the lookups by merge level
 * and evolution tier.
 */
#include "data/player/SOUnitPlayerHexa.h"

#include "engine/animation/RigData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void SOUnitPlayerHexa::Describe(Fields& fields) {
    SOBaseHexagonItem::Describe(fields);
    fields("playerUnitType", playerUnitType);
    fields.Required("unitPlayerInfo", unitPlayerInfo);
    fields("iconOnHexagon", iconOnHexagon);
    fields("levelUpSpawnRate", levelUpSpawnRate);
    fields("isOnlyOneSpawn", isOnlyOneSpawn);
    fields("iconOnHeroScreen", iconOnHeroScreen);
    fields("animationDataAssets", animationDataAssets);
}

void SOUnitPlayerHexa::Check(Checker& checker) const {
    SOBaseHexagonItem::Check(checker);
    unitPlayerInfo.Check(checker, "unitPlayerInfo");
    // `SpawnRate` indexes this list with `at`. With a highest merge level of 3 the size must be
    // above 4, so indexes 0 to 4 exist.
    checker.Require(std::ssize(levelUpSpawnRate) > kMaxMergeLevel + 1, "levelUpSpawnRate",
                    "needs an entry for every merge level and one more");
    // One entry is enough for a list by tier, since `ForTier` holds later tiers at the last entry;
    // with an empty list its `at` would throw.
    checker.Require(!unitPlayerInfo.prefabUnits.empty(), "unitPlayerInfo.prefabUnits", "is empty");
    checker.Require(!iconOnHexagon.empty(), "iconOnHexagon", "is empty");
    checker.Require(!iconOnHeroScreen.empty(), "iconOnHeroScreen", "is empty");
    checker.Require(!animationDataAssets.empty(), "animationDataAssets", "is empty");
}

}  // namespace tuskwatch
