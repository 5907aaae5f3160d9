/*
 * Stops the character and loops its idle clip, refusing entry while it is already idle or dead.
 */
#include "battle/states/BaseIdleState.h"

#include "battle/unit/BaseCharacter.h"
#include "engine/animation/Rig.h"

namespace tuskwatch {

bool BaseIdleState::CanEnterState() const {
    return !_isOnIdle && !MyCharacter().IsDie();
}

void BaseIdleState::OnEnterState() {
    _isOnIdle = true;
    MyCharacter().ResetMovement();
    RunState();
}

void BaseIdleState::RunState() {
    const TrackEntry* playing = SkeletonAnim().GetCurrent(0);
    // Starting the same clip again would make the loop jump back to its beginning.
    if (playing && playing->Clip().name == animName) return;
    PlayClip(true);
    SkeletonAnim().SetToSetupPose();
}

}  // namespace tuskwatch
