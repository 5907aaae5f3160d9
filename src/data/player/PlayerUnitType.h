#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

/// The names of these two are part of the saved keys.
TUSKWATCH_ENUM(PlayerUnitType, Melee, Range, Rider, MammothRider, BigRockMan);
TUSKWATCH_ENUM(PlayerThemeUnitType, One, Tow, Three);

TUSKWATCH_ENUM(UnitPlayerType, Normal, Special);

}  // namespace tuskwatch
