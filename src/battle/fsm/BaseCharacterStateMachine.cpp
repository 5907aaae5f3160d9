/*
 * Chooses and switches the current state of one character. OnLoaded collects the states, OnCreate
 * binds them to the character and enters Idle, and once OnActiveUpdateTick has been called, Tick
 * offers them the turn by rising priority. Tried and forced changes both end in SetState, which
 * runs the hooks and moves the current, previous and next pointers. The tests read the current
 * state without a null check, so OnCreate must come before them.
 */
#include "battle/fsm/BaseCharacterStateMachine.h"

#include "battle/unit/BaseCharacter.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

// Just the order of these numbers counts, since they serve as the sort key: Idle comes first and
// Die last.
int PriorityOf(const BaseState* state) {
    switch (state->stateId) {
        case StateID::Die: return 12;
        case StateID::Stun: return 9;
        case StateID::Attack: return 8;
        case StateID::Move: return 7;
        case StateID::Idle: return 0;
    }
    throw std::out_of_range("stateId");
}

/// Without one of these hand-overs a character can stand still for good.
constexpr std::pair<StateID, StateID> kVitalHandOvers[] = {{StateID::Idle, StateID::Move},
                                                           {StateID::Idle, StateID::Attack},
                                                           {StateID::Move, StateID::Attack},
                                                           {StateID::Attack, StateID::Move},
                                                           {StateID::Stun, StateID::Idle}};

}  // namespace

void BaseCharacterStateMachine::OnCreate(BaseCharacter& character, Rig& skeleton) {
    _myCharacter = &character;
    _isUpdateTick = false;
    for (BaseState* state : heroStates) {
        state->OnCreate(character, skeleton, [this](BaseState& done) { OnCompleteState(done); });
    }
    std::ranges::sort(heroStates, {}, PriorityOf);
    // Comes last, because entering Idle may already use the character and rig that the loop above
    // hands over. On a later life it also brings the state in which the former life ended back to
    // its resting values.
    ForceSetState(StateID::Idle);
}

BaseState& BaseCharacterStateMachine::GetState(StateID id) const {
    const auto found = std::ranges::find(heroStates, id, &BaseState::stateId);
    if (found == heroStates.end()) throw std::out_of_range("there is no state " + NameOf(id));
    return **found;
}

void BaseCharacterStateMachine::AddState(BaseState& state) {
    heroStates.push_back(&state);
    std::ranges::stable_sort(heroStates, {}, &BaseState::stateId);
}

void BaseCharacterStateMachine::Tick() {
    if (!_isUpdateTick) return;
    // When Move and Attack can both be entered from Idle, Idle first hands over to Move, Move is
    // ticked, and then Move, if it can be left, hands over to Attack: two changes in one tick.
    for (BaseState* state : heroStates) {
        if (!state->isExecutedByFsm) continue;
        TrySetState(*state);
        state->Tick();
    }
}

bool BaseCharacterStateMachine::IsCanSetState(const BaseState& state) const {
    return _currentState->CanHandOverTo(state.stateId) && _currentState->CanExitState() && state.CanEnterState();
}

bool BaseCharacterStateMachine::IsCanSetStates(std::span<BaseState* const> states) const {
    // The hand-over list is not asked here, so a true answer does not promise that TrySetState
    // will succeed.
    return _currentState->CanExitState() && std::ranges::any_of(states, [this](const BaseState* state) {
               return !IsIn(state->stateId) && state->CanEnterState();
           });
}

bool BaseCharacterStateMachine::TrySetState(BaseState& state) {
    if (IsCanSetState(state)) {
        SetState(state);
        return true;
    }
    // The wish is noted, not carried out: it can be read through NextState, and the next SetState
    // clears it.
    if (state.CanEnterState() && !_currentState->CanExitState()) _nextState = &state;
    return false;
}

void BaseCharacterStateMachine::ForceSetStateClick(BaseState& state) {
    if (state.CanExitState()) SetState(state);
}

void BaseCharacterStateMachine::SetState(BaseState& state) {
    if (_currentState) _currentState->OnDefaultState();
    // The pointers are settled before OnEnterState runs, so a hook that changes state again finds
    // this one as the current state, and its own change stays in force.
    _previousState = std::exchange(_currentState, &state);
    _nextState = nullptr;
    state.OnEnterState();
}

void BaseCharacterStateMachine::OnLoaded() {
    heroStates = GetObject().GetComponents<BaseState>();
}

void BaseCharacterStateMachine::Check(Checker& checker) const {
    for (const StateID id : ValuesOf<StateID>()) {
        const bool isSingle = std::ranges::count(heroStates, id, &BaseState::stateId) == 1;
        // Stops at the first failure, since GetState below throws for a missing state.
        if (!checker.Require(isSingle, "heroStates", "the object needs exactly one " + NameOf(id) + " state")) return;
    }
    for (const auto& [from, to] : kVitalHandOvers) {
        // Being listed is not enough for the target, because Tick passes over a state without
        // isExecutedByFsm.
        checker.Require(GetState(from).CanHandOverTo(to) && GetState(to).isExecutedByFsm, "canEnterToStates",
                        fmt::format("a tick must be able to go from {} to {}", NameOf(from), NameOf(to)));
    }
    // Nothing keeps a living character out of these two, so a tick would enter them at once.
    for (const StateID forced : {StateID::Die, StateID::Stun}) {
        const bool isListed =
            std::ranges::any_of(heroStates, [forced](const BaseState* state) { return state->CanHandOverTo(forced); });
        checker.Require(!isListed || !GetState(forced).isExecutedByFsm, "canEnterToStates",
                        NameOf(forced) + " may only be entered by force");
    }
}

}  // namespace tuskwatch
