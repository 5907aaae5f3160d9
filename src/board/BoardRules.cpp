/*
 * Answers from the battle's state and the player's progress.
 */
#include "board/BoardRules.h"

#include "battle/BattleController.h"
#include "data/model/PlayerModel.h"

namespace tuskwatch::BoardRules {

bool IsBuildingTime() {
    const BattleState state = BattleController::StateBattle();
    // Only EndFight goes on to the castle and wave tests: with 10 waves in total, wave 10 passes
    // and 11 does not.
    if (state != BattleState::EndFight) return state == BattleState::StartBattle;
    const BattleController& battle = BattleController::Instance();
    return battle.CurrentCastle() && battle.CurrentWave() <= battle.TotalWave();
}

bool IsFirstMission() {
    return PlayerModel::ProgressData().CurrentAmount() == 0;
}

}  // namespace tuskwatch::BoardRules
