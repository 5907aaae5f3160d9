/*
 * Plays the death clip once and, when it completes, despawns the character and tells the listeners
 * of OnCharacterDead(). From entry on, the state cannot be left until OnDefaultState() permits it.
 * One variant then spawns further enemies where it fell.
 */
#include "battle/states/DieStates.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/unit/BaseCharacter.h"
#include "core/pool/WzPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void BaseDieState::OnEnterState() {
    _isCanExitState = false;
    MyCharacter().ResetMovement();
    RunState();
}

void BaseDieState::OnDefaultState() {
    _isCanExitState = true;
    // Drops the death clip, so that its last pose does not carry over into the next life.
    SkeletonAnim().ClearTracks();
    SkeletonAnim().SetToSetupPose();
}

void BaseDieState::RunState() {
    AudioManager::PlayAudio(audioClipType);
    // Sets the rig back to normal speed, or a slowed character would also die in slow motion.
    MyCharacter().ClearSlowdown();
    PlayClip(false).onComplete.AddListener(this, &BaseDieState::OnCompleteState);
    SkeletonAnim().SetToSetupPose();
    BattleController::Instance().SpawnDie(MyCharacter().GetTransform().Position());
}

void BaseDieState::OnCompleteState() {
    WzPool::DeSpawn(MyCharacter());
    BattleController::OnCharacterDead().Dispatch(MyCharacter());
}

void KingSlimeDie::OnCompleteState() {
    BaseDieState::OnCompleteState();
    const SpawnObjInBattle& spawner = BattleController::Instance().GetSpawnObjInBattle();
    // Reads the transform after the character was despawned, so it must still hold the place of
    // death. An amountSpawn of 0 spawns nothing.
    for (int i = 0; i < amountSpawn; ++i) spawner.SpawnEnemyAround(kOffspringId, MyCharacter().GetTransform());
}

void KingSlimeDie::Describe(Fields& fields) {
    BaseDieState::Describe(fields);
    fields("amountSpawn", amountSpawn);
}

void KingSlimeDie::Check(Checker& checker) const {
    BaseDieState::Check(checker);
    checker.Require(!Owner() || Owner()->idCharacter != kOffspringId, "class",
                    "is on the enemy that it splits into, which would never end");
}

}  // namespace tuskwatch
