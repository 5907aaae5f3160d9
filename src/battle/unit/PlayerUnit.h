#pragma once

#include "battle/unit/BaseCharacter.h"
#include "data/player/PlayerUnitType.h"

namespace tuskwatch {

/// A soldier. It has its hero's stats and goes for the nearest enemy, however far.
class PlayerUnit : public BaseCharacter {
public:
    PlayerUnitType playerUnitType = PlayerUnitType::Melee;

    PlayerUnitType GetPlayerUnitType() const { return playerUnitType; }
    void OnCreate() override;
    void UpdateTargetImmediate() override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

/// A soldier that charges: faster and stronger until its first hit.
class MammothRider : public PlayerUnit {
public:
    float buffMoveSpeed = 0;  ///< added to MoveSpeed
    float buffFirstAtk = 1;   ///< factor of Atk

    void OnCreate() override;
    /// The first attack has been made.
    bool IsFirstAtk() const { return _isFirstAtk; }
    void FirstAtkDone();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    bool _isFirstAtk = false;
};

}  // namespace tuskwatch
