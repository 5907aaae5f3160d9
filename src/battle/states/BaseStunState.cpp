/*
 * Loops the stun clip and shows its effect while the character's stun time runs down. That time
 * belongs to the character: MakeStun() forces this state first and sets the time afterwards. When
 * it is used up, TickMovement() only permits leaving; OnExitState() completes the state and hides
 * the effect.
 */
#include "battle/states/BaseStunState.h"

#include "battle/unit/BaseCharacter.h"
#include "core/extension/Visibility.h"
#include "data/TimeController.h"
#include "engine/animation/Rig.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

bool BaseStunState::CanEnterState() const {
    return !MyCharacter().IsDie();
}

void BaseStunState::OnEnterState() {
    RunState();
    _isCanExitState = false;
    _isOnStun = true;
    MyCharacter().ResetMovement();
}

void BaseStunState::OnExitState() {
    Complete();
    GameExtension::Hide(*stunVfx);
}

void BaseStunState::OnDefaultState() {
    _isCanExitState = true;
    GameExtension::Hide(*stunVfx);
}

void BaseStunState::RunState() {
    PlayClip(true);
    SkeletonAnim().SetToSetupPose();
    GameExtension::Show(*stunVfx);
}

void BaseStunState::TickMovement() {
    BaseCharacter& me = MyCharacter();
    if (!_isOnStun || me.TimeStun() <= 0) return;
    // At game speed 2, a stun of 1 second is used up in half a second of frame time.
    me.SetTimeStun(me.TimeStun() - Time::Delta() * TimeController::GameSpeed());
    if (me.TimeStun() > 0) return;
    _isOnStun = false;
    _isCanExitState = true;
}

void BaseStunState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("stunVfx", stunVfx);
}

}  // namespace tuskwatch
