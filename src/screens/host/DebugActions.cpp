/*
 * Gives developers quick ways to add currency, to see the result popup without finishing a battle,
 * and to advance the campaign progress.
 */
#include "screens/host/DebugActions.h"

#include "battle/BattleController.h"
#include "currency/CurrencyController.h"
#include "data/model/PlayerModel.h"
#include "screens/popups/ResultBattlePopup.h"

namespace tuskwatch {

namespace {

constexpr float kGrant = 100;

}  // namespace

void DebugActions::AddCurrency() {
    using enum PlayerCurrencyType;
    for (const PlayerCurrencyType type : {DiamondCoin, Gem, GreenCoin, GoldCoin})
        CurrencyController::AddCurrency(type, kGrant);
}

void DebugActions::TestResultBattle(bool isWin) {
    // The wave under way does not count as cleared: wave 3 reports 2. The floor keeps wave 0 from
    // reporting -1.
    ResultBattlePopup::Show(isWin, std::max(BattleController::Instance().CurrentWave() - 1, 0));
}

void DebugActions::LevelUp() {
    PlayerProgressData& progress = PlayerModel::ProgressData();
    progress.MissionUp(progress.CurrentLevel);
}

}  // namespace tuskwatch
