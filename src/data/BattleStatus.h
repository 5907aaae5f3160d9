#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

TUSKWATCH_ENUM(BattleState, None, StartBattle, Fight, EndFight);

class IBattleStatusSource;

/// What the data and the music need to know of the battle.
struct BattleStatus {
    BattleState state = BattleState::None;
    int map = 0;     ///< index of the map being played
    int wave = 0;    ///< from 1 in a battle
    int losses = 0;  ///< the lost-battle counter, which lowers enemy levels

    /// The defaults above while there is no source.
    static BattleStatus Current();
    /// The source must be an entity, such as a component; it is forgotten when it is destroyed.
    static void SetSource(const IBattleStatusSource* source);
};

/// Implemented by whatever runs the battle.
class IBattleStatusSource {
public:
    virtual ~IBattleStatusSource() = default;
    virtual BattleStatus Status() const = 0;
};

}  // namespace tuskwatch
