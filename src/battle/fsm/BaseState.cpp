/*
 * Holds what the states have in common. OnCreate stores the character, the rig and the completion
 * callback that PlayClip, UpdateTargetIfNeeded and Complete rely on, so none of these may run
 * before it.
 */
#include "battle/fsm/BaseState.h"

#include "battle/unit/BaseCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

bool BaseState::CanHandOverTo(StateID id) const {
    // With an empty list TrySetState never leaves this state; a forced change still does.
    return std::ranges::find(canEnterToStates, id) != canEnterToStates.end();
}

void BaseState::OnCreate(BaseCharacter& character, Rig& skeleton, Completion complete) {
    _myCharacter = &character;
    _skeletonAnim = &skeleton;
    _onComplete = std::move(complete);
}

void BaseState::UpdateTargetIfNeeded() const {
    _myCharacter->UpdateTargetIfNeeded();
}

TrackEntry& BaseState::PlayClip(bool loop) const {
    _skeletonAnim->ClearTracks();
    return _skeletonAnim->SetAnimation(0, animName, loop);
}

const BaseCharacter* BaseState::Owner() const {
    return GetObject().GetComponentInParent<BaseCharacter>();
}

void BaseState::Describe(Fields& fields) {
    fields("audioClipType", audioClipType);
    fields("isExecutedByFsm", isExecutedByFsm);
    fields.Required("animName", animName);
    fields("canEnterToStates", canEnterToStates);
}

void BaseState::Check(Checker& checker) const {
    if (!checker.Require(Owner(), "class", "is on no character")) return;
    const std::string_view event = stateId == StateID::Attack ? EventNames::AttackEvent : "";
    // Goes through the owner's rig, because _skeletonAnim is not set until OnCreate.
    Owner()->skeletonAnimation->RequireClip(checker, "animName", animName, event);
}

}  // namespace tuskwatch
