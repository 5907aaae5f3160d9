#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

/// An enemy's rank.
TUSKWATCH_ENUM(EnemyUnitType, Normal, Elite, Boss);

/// The ids under which every enemy set holds its elite and its boss.
inline constexpr int kEliteEnemyId = 3;
inline constexpr int kBossEnemyId = 4;

}  // namespace tuskwatch
