#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

/// The names of these two are part of the saved keys.
TUSKWATCH_ENUM(PlayerUnitType, Melee, Range, Rider, MammothRider, BigRockMan);
TUSKWATCH_ENUM(PlayerThemeUnitType, One, Tow, Three);

/// Whether a hero is Normal or Special: a Special token never merges and adds nothing to the skills' damage.
TUSKWATCH_ENUM(UnitPlayerType, Normal, Special);

}  // namespace tuskwatch
