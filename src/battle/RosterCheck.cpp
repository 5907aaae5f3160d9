/*
 * Compares the roster data with the unit templates it names and puts each requirement to the
 * Checker. CheckRoster loads the player and the enemy data, then passes each hero to CheckHero and
 * each enemy set to CheckEnemySet. The two halves are independent, and one whose data does not
 * load is passed over. Only template prototypes are inspected, so no unit has to be spawned.
 */
#include "battle/RosterCheck.h"

#include "battle/states/DieStates.h"
#include "battle/unit/EnemyUnit.h"
#include "battle/unit/PlayerUnit.h"
#include "data/enemy/SOEnemyData.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

void CheckHero(Checker& checker, const SOUnitPlayerHexa& hero) {
    const UnitPlayerInfo& info = hero.unitPlayerInfo;
    for (const Template<BaseCharacter>& tier : info.prefabUnits) {
        const auto* soldier = dynamic_cast<const PlayerUnit*>(&tier.Prototype());
        // A prototype of another class leaves the cast null and fails the same requirement as a
        // soldier of the wrong type.
        checker.Require(
            soldier && soldier->playerUnitType == info.playerUnitType,
            hero.ContentKey() + ": unitPlayerInfo.prefabUnits",
            fmt::format("{} is no soldier of the type {}", tier.Asset()->Key(), NameOf(info.playerUnitType)));
    }
}

void CheckEnemySet(Checker& checker, const SOEnemyUnitInfo& set) {
    for (size_t i = 0; i < set.unitEnemy.size(); ++i) {
        const UnitEnemy& record = set.unitEnemy[i];
        // The index counts from zero, so the third record is reported as unitEnemy[2].unitPrefabs.
        const std::string field = fmt::format("{}: unitEnemy[{}].unitPrefabs", set.ContentKey(), i);
        for (const Template<EnemyUnit>& source : record.unitPrefabs) {
            const EnemyUnit& enemy = source.Prototype();
            const std::string& key = source.Asset()->Key();
            checker.Require(enemy.idCharacter == record.id, field, key + " has another idCharacter");
            checker.Require(enemy.enemyUnitType == record.enemyUnitType, field, key + " has another enemyUnitType");
            // The KingSlimeDie component marks an enemy that splits. One without it passes at
            // once; one with it needs kOffspringId in the same set, because SpawnObjInBattle looks
            // enemies up by id with at, which throws for an absent key.
            const bool splits = enemy.GetObject().GetComponent<KingSlimeDie>() != nullptr;
            checker.Require(!splits || set.UnitInfos().contains(KingSlimeDie::kOffspringId), field,
                            key + " splits into an enemy that the set does not have");
        }
    }
}

}  // namespace

void CheckRoster(Checker& checker) {
    if (const auto* player = AddressableDataHolder::LoadForCheck<SOPlayerData>()) {
        for (const SOUnitPlayerHexa* hero : player->unitInfos) CheckHero(checker, *hero);
    }
    if (const auto* enemies = AddressableDataHolder::LoadForCheck<SOEnemyData>()) {
        for (const SOEnemyUnitInfo* set : enemies->soEnemyInfos) CheckEnemySet(checker, *set);
    }
}

}  // namespace tuskwatch
