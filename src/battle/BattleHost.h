#pragma once

#include <memory>

#include "engine/base/Math.h"

namespace tuskwatch {

/// What a battle asks of the game around it.
class IBattleHost {
public:
    virtual ~IBattleHost() = default;

    /// A fallen enemy's gold, dropped at that point of the battlefield.
    virtual void PayGold(int amount, Vec2 worldPosition) = 0;
    /// The mission is decided. The state becomes `EndFight` right after this call.
    virtual void ShowResult(bool isWin, int wavesCleared) = 0;
    /// A fight has ended, and `OnEndFight` is about to be dispatched.
    virtual void CheckTutorial() = 0;
};

namespace BattleHost {

/// Until one is set, a host that does nothing.
IBattleHost& Get();
void Set(std::unique_ptr<IBattleHost> host);

}  // namespace BattleHost

}  // namespace tuskwatch
