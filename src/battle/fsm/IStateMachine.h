#pragma once

#include <span>

#include "battle/fsm/IState.h"

namespace tuskwatch {

/// A machine of states of the class `T`. An id that it has no state for raises `std::out_of_range`.
template <class T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual T* CurrentState() const = 0;
    virtual void SetCurrentState(T* state) = 0;
    virtual T* PreviousState() const = 0;
    virtual void SetPreviousState(T* state) = 0;
    /// A state that could have been entered while the current one refused to be left.
    virtual T* NextState() const = 0;
    virtual void SetNextState(T* state) = 0;

    /// Changes state if `IsCanSetState` allows it.
    virtual bool TrySetState(T& state) = 0;
    virtual bool TrySetState(StateID id) = 0;
    /// Changes state without any test.
    virtual void ForceSetState(T& state) = 0;
    virtual void ForceSetState(StateID id) = 0;
    /// Runs the state's enter hook and leaves the current state in force.
    virtual void ForceStateButDontChangeState(StateID id) = 0;
    /// Changes to the state if that state can be left.
    virtual void ForceSetStateClick(T& state) = 0;
    virtual void ForceSetStateClick(StateID id) = 0;

    /// The current state may hand over to this one and can be left, and this one can be entered.
    virtual bool IsCanSetState(const T& state) const = 0;
    /// The current state can be left, and another of these can be entered.
    virtual bool IsCanSetStates(std::span<T* const> states) const = 0;
    virtual void SetState(T& state) = 0;
    virtual void OnCompleteState(T& state) = 0;
    virtual void Tick() = 0;
};

}  // namespace tuskwatch
