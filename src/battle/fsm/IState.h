#pragma once

#include <string_view>

#include "engine/base/Names.h"

namespace tuskwatch {

TUSKWATCH_ENUM(StateID, Die, Attack, Move, Idle, Stun);

/// Events in rig clips.
namespace EventNames {
inline constexpr std::string_view AttackEvent = "Attack";
inline constexpr std::string_view Show = "show";
}  // namespace EventNames

/// What a state machine asks of a state.
class IState {
public:
    virtual ~IState() = default;

    virtual StateID GetStateID() const = 0;
    virtual bool CanEnterState() const = 0;
    virtual bool CanExitState() const = 0;
    virtual void OnEnterState() = 0;
    /// The state calls this itself when its work is over; the machine never does.
    virtual void OnExitState() = 0;
    /// The machine is leaving the state: back to its resting values.
    virtual void OnDefaultState() = 0;
};

}  // namespace tuskwatch
