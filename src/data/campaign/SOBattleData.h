#pragma once

#include "core/singleton/ScriptableObjectSingleton.h"
#include "engine/base/Math.h"

namespace tuskwatch {

struct BattleReward {
    int diamonds = 0;
    int greenCoins = 0;
    int gems = 0;

    bool operator==(const BattleReward&) const = default;
};

/// The board's layout, how characters appear, and what a battle pays.
class SOBattleData : public ScriptableObjectSingleton<SOBattleData> {
public:
    Vec2Int gridSize{0};      ///< columns and rows
    Vec2Int posInitClock{0};  ///< the cell of the first clock
    float baseY = 0;          ///< world units, as are the next two
    float spaceSlot = 0;
    float spacePerSlot = 0;
    float timeToScale = 0.5f;  ///< seconds that a character takes to appear
    float scaleUnit = 0.3f;    ///< the scale that it grows to
    int gemReward = 0;
    int greenCoinBase = 0;

    /// `wave`, the number of waves cleared, counts only in a loss.
    BattleReward GetRewardBattle(int level, int wave, bool isWin) const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

}  // namespace tuskwatch
