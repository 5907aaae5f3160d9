/*
 * Starts a battle in the main scene, puts it straight into the fight state, and from then on tops
 * up both sides before each frame it runs. Two counters walk fixed rosters, so each side's units
 * arrive in the same order in every run, and only the soldiers' places are left to chance.
 */
#include "lab/HeldFight.h"

#include "battle/BattleController.h"
#include "battle/SpawnObjInBattle.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "engine/base/Random.h"

namespace tuskwatch {
namespace {

using enum PlayerUnitType;

constexpr std::array kSoldiers{Melee, Range, Melee, Rider, Melee, Range, Melee, MammothRider, Melee, Range,
                               Melee, Range, Melee, Rider, Melee, Range, Melee, BigRockMan,   Melee, Range};
constexpr std::array kEnemyIds{0, 1, 0, 2, 0, 1, 0, 2, 0, kEliteEnemyId, 0, 1, 0, 2, 0, 1, 0, 1, 0, kBossEnemyId};
/// In front of the castle, so that a big fight does not queue at the gate and lose it.
constexpr Rect kMuster{{-4, 3}, {4, 5}};

}  // namespace

// An odd count is rounded down: 7 characters make two teams of 3.
HeldFight::HeldFight(const Driver& driver, int characters) : _driver(driver), _teamSize(characters / 2) {
    // Past the first mission, which would start by itself.
    PlayerModel::ProgressData().CurrentMission = 1;
    driver.Until([] { return BattleController::Existing() != nullptr; }, "the main scene");
    driver.Frame();
    BattleController::Instance().BeginStartBattle(0);
    driver.Wait(1);
    BattleController::SetStateBattle(BattleState::Fight);
}

void HeldFight::Frame() {
    if (BattleController::StateBattle() != BattleState::Fight) throw LabFailure("The fight has ended.");
    const SpawnObjInBattle& spawner = BattleController::Instance().GetSpawnObjInBattle();
    // No frame runs inside the loop, so it ends only if each spawn joins the list at once.
    while (BattleController::EnemyUnits().size() < _teamSize) {
        // The remainder wraps the counter: the 10th enemy sent is the elite, the 20th the boss,
        // and the 21st starts over.
        spawner.SpawnEnemy(kEnemyIds[_enemiesSent++ % kEnemyIds.size()]);
    }
    while (BattleController::PlayerUnits().size() < _teamSize) {
        const auto* hero = SOPlayerData::Instance()->UnitInfos().at(kSoldiers[_soldiersSent++ % kSoldiers.size()]);
        const Vec2 share{Random::Shared().Unit(), Random::Shared().Unit()};
        spawner.SpawnCharacter(hero->unitPlayerInfo.GetPrefabUnit(), kMuster.min + share * kMuster.Size());
    }
    _driver.Frame();
}

}  // namespace tuskwatch
