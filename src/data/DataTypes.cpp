/*
 * Registers the game's data types with the given registry: battle, campaign and quest settings,
 * board items and skills, enemy and player data, and the controller of the game speed.
 */
#include "data/DataTypes.h"

#include "data/TimeController.h"
#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/items/SOShape.h"
#include "data/player/SOPlayerData.h"
#include "data/quest/SODailyQuestData.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterDataTypes(Types& types) {
    types.Add<SOBattleData, SOCampaign, SODailyQuestData>();
    types.Add<SOClockItem, SOShape, SOSkillHexa>();
    types.Add<SOEnemyData, SOEnemyScaleConfig, SOEnemyUnitInfo>();
    types.Add<SOPlayerData, SOPlayerScaleConfig, SOUnitPlayerHexa>();
    types.Add<TimeController>();
}

}  // namespace tuskwatch
