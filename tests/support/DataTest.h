#pragma once

#include "data/BattleStatus.h"
#include "engine/base/Ref.h"
#include "support/GameTest.h"

namespace tuskwatch {

/// The game's data, loaded, with no scene and with a battle whose status the test sets.
class DataTest : public GameTest {
protected:
    void Prepare() override;
    /// Restarts with these members written over those of a shipped file.
    void Override(const std::string& key, const std::string& members);

    struct Battle : Entity, IBattleStatusSource, BattleStatus {
        BattleStatus Status() const override { return *this; }
    } battle;
};

}  // namespace tuskwatch
