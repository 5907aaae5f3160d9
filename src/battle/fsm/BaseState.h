#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/fsm/IState.h"
#include "data/AudioClipType.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseCharacter;
class Rig;
class TrackEntry;

/// One state of a character: its clip, its sound and the states that it may hand over to.
class BaseState : public Component, public IState {
public:
    using Completion = std::function<void(BaseState&)>;

    AudioClipType audioClipType = AudioClipType::None;
    bool isExecutedByFsm = true;  ///< each decision tick tries to enter it, and ticks it
    std::string animName;
    const StateID stateId;
    std::vector<StateID> canEnterToStates;

    StateID GetStateID() const final { return stateId; }
    const std::string& AnimName() const { return animName; }
    const std::vector<StateID>& CanEnterToStates() const { return canEnterToStates; }
    bool CanHandOverTo(StateID id) const;
    BaseCharacter& MyCharacter() const { return *_myCharacter; }

    /// At the start of each of the character's lives.
    virtual void OnCreate(BaseCharacter& character, Rig& skeleton, Completion complete);
    bool CanExitState() const override { return _isCanExitState; }
    void OnEnterState() override { RunState(); }
    void OnExitState() override {}
    void OnDefaultState() override {}
    /// Starts the state's clip and work.
    virtual void RunState() {}
    /// At each decision tick, whether or not the state is current.
    virtual void Tick() {}
    /// Each frame while the state is current.
    virtual void TickMovement() {}
    void UpdateTargetIfNeeded() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    explicit BaseState(StateID id) : stateId(id) {}

    Rig& SkeletonAnim() const { return *_skeletonAnim; }
    /// Plays `animName` in place of whatever played, easing out of that one's pose.
    TrackEntry& PlayClip(bool loop) const;
    void Complete() { _onComplete(*this); }
    /// For a `Check`, which runs before any `OnCreate`. Null when the state is on no character.
    const BaseCharacter* Owner() const;

    bool _isCanExitState = false;

private:
    Completion _onComplete;
    Ref<Rig> _skeletonAnim;
    Ref<BaseCharacter> _myCharacter;
};

}  // namespace tuskwatch
