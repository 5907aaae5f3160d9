#pragma once

#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "battle/BattleHost.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/fsm/BaseCharacterStateMachine.h"
#include "battle/unit/EnemyUnit.h"
#include "battle/unit/PlayerUnit.h"
#include "support/GameTest.h"

namespace tuskwatch {

/// The shipped battlefield and data, without board or screens, under a host that writes down what it is asked.
class BattleTest : public GameTest {
protected:
    /// A new runtime with the battlefield open.
    void OpenField();
    /// Starts a battle and its first fight. The wave is called off, so only what the test spawns is on the field.
    void OpenArena(int map = 0);
    /// Ends the battle and starts another such fight.
    static void ResetArena(int map);
    /// Has every mission consist of this one wave. Call it before opening the field.
    void UseWave(const std::string& enemySpawns);

    static BattleController& Battle() { return BattleController::Instance(); }
    static SpawnObjInBattle& Spawner() { return Battle().GetSpawnObjInBattle(); }
    static BaseCharacter& Soldier(const std::string& name, Vec2 at) { return Character("heroes/" + name, at); }
    static BaseCharacter& Enemy(const std::string& name, Vec2 at) { return Character("enemies/" + name, at); }
    /// Has it stand where it is, with health to spare, and never attack.
    static BaseCharacter& Dummy(BaseCharacter& character);
    static float Health(const BaseCharacter& character) { return character.Stat(CharacterStatType::Hp); }
    static float Lost(const BaseCharacter& character);
    /// Until everyone has appeared and decides.
    void Settle();

    std::vector<std::string> hostCalls;
    int gold = 0;

private:
    static BaseCharacter& Character(const std::string& key, Vec2 at);
};

}  // namespace tuskwatch
