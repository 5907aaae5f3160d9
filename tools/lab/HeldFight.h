#pragma once

#include "lab/Driver.h"

namespace tuskwatch {

/// A fight in the main scene that is kept at one size: half soldiers and half enemies, of every kind.
class HeldFight {
public:
    /// Waits for the main scene of a game that has just been started, and begins the fight there.
    HeldFight(const Driver& driver, int characters);

    /// Replaces the fallen and runs a frame. Raises `LabFailure` when the fight has ended.
    void Frame();

private:
    const Driver& _driver;
    size_t _teamSize;
    size_t _soldiersSent = 0;
    size_t _enemiesSent = 0;
};

}  // namespace tuskwatch
