/*
 * Walks a character towards its target or, without one, along the lane. Entering lets the agent
 * move and leaving stops it. In between, TickMovement() renews the destination, the facing and the
 * target, and runs down a slowdown.
 */
#include "battle/states/BaseMoveState.h"

#include "battle/BattleController.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/unit/BaseCharacter.h"
#include "data/TimeController.h"
#include "engine/flow/Time.h"
#include "engine/navigation/NavAgent.h"

namespace tuskwatch {

bool BaseMoveState::IsCanMove() const {
    return !MyCharacter().IsDie() && MyCharacter().IsNeedMoveToPosition();
}

void BaseMoveState::OnEnterState() {
    MyCharacter().FaceTarget();
    RunState();
}

void BaseMoveState::OnExitState() {
    MyCharacter().ResetMovement();
}

void BaseMoveState::RunState() {
    MyCharacter().FollowerEntity().canMove = true;
    PlayClip(true);
}

void BaseMoveState::TickMovement() {
    MyCharacter().SetDestination(Destination());
    MyCharacter().FaceTarget();
    // Comes after SetDestination(), so a newly picked target is walked to from the next tick on.
    UpdateTargetIfNeeded();
    CountDownSlow();
}

Vec2 BaseMoveState::Destination() const {
    const BaseCharacter& me = MyCharacter();
    const float x = me.GetTransform().Position().x;
    if (const ITargetAble* target = me.Target()) {
        const Vec2 position = target->MyTransform().Position();
        // Keeps its own x towards the castle: from x 3 to a castle at (0, 10) it walks to (3, 10).
        return target->IsCastle() ? Vec2{x, position.y} : position;
    }
    const SpawnObjInBattle& lane = BattleController::Instance().GetSpawnObjInBattle();
    return {x, (me.Team() == TeamId::Player ? lane.SpawnPoint() : lane.CastleHolder()).Position().y};
}

void BaseMoveState::CountDownSlow() const {
    BaseCharacter& me = MyCharacter();
    if (me.TimeSlowDown() <= 0) return;
    // Stopping at exactly 0 lets the test below succeed: 0.01 left less a step of 0.02 gives 0,
    // not -0.01.
    me.SetTimeSlowDown(std::max(0.0f, me.TimeSlowDown() - Time::Delta() * TimeController::GameSpeed()));
    if (me.TimeSlowDown() == 0) me.ClearSlowdown();
}

}  // namespace tuskwatch
