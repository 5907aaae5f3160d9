/*
 * Brings the game to the first shop of a battle and gives board tests their screen points, drags
 * and gifts. Gifts go through the shop, so they follow the same path as a purchase.
 */
#include "BoardTest.h"

#include "battle/CameraController.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/unit/BaseCharacter.h"
#include "core/storage/LocalStorageUtils.h"
#include "data/model/PlayerModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

void BoardTest::SetUp() {
    GameTest::SetUp();
    LaunchPastTheTutorial();
    // A fatal failure in the launch only leaves that helper, so the set-up has to stop here
    // itself.
    if (HasFatalFailure()) return;
    Frames(2);
    StartBattle();
}

void BoardTest::StartBattle() {
    BattleController::Instance().BeginStartBattle(0);
    Wait(1);
}

void BoardTest::StartEmptyFight() {
    BattleController::SetStateBattle(BattleState::Fight);
    BattleController::Instance().GetSpawnObjInBattle().StopSpawn();
    // The list is emptied before the walk, so an enemy that disappears cannot change the list
    // being walked.
    for (BaseCharacter* enemy : std::exchange(BattleController::EnemyUnits(), {})) enemy->OnDisappear();
    BattleController::Characters().clear();
}

float BoardTest::Gold() {
    return PlayerModel::PlayerGoldCoin().Value();
}

void BoardTest::SetGold(float gold) {
    PlayerModel::PlayerGoldCoin().SetValue(gold);
}

Vec2 BoardTest::At(Vec2Int cell) {
    return CameraController::MainCamera().WorldToScreenPoint(Grid().GetNode(cell)->GetTransform().Position());
}

Vec2 BoardTest::AtSlot(int slot) {
    return CameraController::MainCamera().WorldToScreenPoint(Shop().posSlot[slot]->Position());
}

void BoardTest::Drop(Vec2 from, Vec2 to) {
    player.Drag(from, to);
    Wait(0.4f);
}

void BoardTest::Give(const SOBaseHexagonItem& item, Vec2Int cell) {
    // Adds the price first, so that the purchase leaves the gold as it was.
    SetGold(Gold() + item.cost);
    Shop().SpawnItem({&item});
    Drop(AtSlot(0), At(cell));
}

}  // namespace tuskwatch
