/*
 * Switches the home tab between its waiting and battle screens on the battle controller's start
 * and end events. Both go through `ShowBattle`, which gives the two objects opposite states, so
 * one shows while the other is hidden.
 */
#include "screens/home/HomeScreen.h"

#include "battle/BattleController.h"
#include "engine/scene/Fields.h"
#include "screens/home/BattleScreen.h"
#include "screens/home/WaitBattleScreen.h"

namespace tuskwatch {

void HomeScreen::Describe(Fields& fields) {
    fields("waitBattleScreen", waitBattleScreen);
    fields("battleScreen", battleScreen);
}

void HomeScreen::OnEnable() {
    Listen(BattleController::OnStartBattle(), [this] { ShowBattle(true); });
    Listen(BattleController::OnEndBattle(), [this] { ShowBattle(false); });
}

void HomeScreen::ShowBattle(bool inBattle) {
    waitBattleScreen->GetObject().SetActive(!inBattle);
    battleScreen->GetObject().SetActive(inBattle);
}

}  // namespace tuskwatch
