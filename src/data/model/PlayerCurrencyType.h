#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

/// The names are part of the saved keys.
TUSKWATCH_ENUM(PlayerCurrencyType, Gem, DiamondCoin, GreenCoin, GoldCoin);

}  // namespace tuskwatch
