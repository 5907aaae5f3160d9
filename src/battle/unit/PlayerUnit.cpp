/*
 * Sets up the player's soldiers from the data of their type and sends them after the nearest
 * enemy. The charging rider puts two bonuses on top of those stats when it is created and gives
 * them back at its first attack, so FirstAtkDone has to mirror OnCreate exactly.
 */
#include "battle/unit/PlayerUnit.h"

#include "audio/AudioManager.h"
#include "battle/unit/NearestTarget.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void PlayerUnit::OnCreate() {
    AudioManager::PlayAudio(AudioClipType::UnitSpawn);
    InitStat(SOPlayerData::Instance()->UnitInfos().at(playerUnitType)->unitPlayerInfo.GetBaseStat());
    BaseCharacter::OnCreate();
}

void PlayerUnit::UpdateTargetImmediate() {
    // With no enemy alive this sets a null target.
    SetTarget(NearestTarget::Of(TeamId::Enemy, GetTransform().Position()));
}

void PlayerUnit::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    fields.Required("playerUnitType", playerUnitType);
}

void PlayerUnit::Check(Checker& checker) const {
    checker.Require(teamId == TeamId::Player, "teamId", "must be Player");
}

void MammothRider::OnCreate() {
    // This loads the plain stats, so the bonuses have to come after it.
    PlayerUnit::OnCreate();
    Stats()[CharacterStatType::MoveSpeed].AdditionStat(buffMoveSpeed);
    Stats()[CharacterStatType::Atk].MultiplicationStat(buffFirstAtk);
    // MoveSpeed has just changed, so the speed is reset after it, here and in FirstAtkDone.
    ResetSpeed();
    _isFirstAtk = false;
}

void MammothRider::FirstAtkDone() {
    // The exchange returns the old value, so only the first call after OnCreate removes the
    // bonuses.
    if (std::exchange(_isFirstAtk, true)) return;
    Stats()[CharacterStatType::MoveSpeed].SubtractionStat(buffMoveSpeed);
    // Division undoes the earlier factor: an Atk of 10 with a factor of 3 charges at 30 and
    // returns to 10.
    Stats()[CharacterStatType::Atk].DivisionStat(buffFirstAtk);
    ResetSpeed();
}

void MammothRider::Describe(Fields& fields) {
    PlayerUnit::Describe(fields);
    fields("buffMoveSpeed", buffMoveSpeed);
    fields("buffFirstAtk", buffFirstAtk);
}

void MammothRider::Check(Checker& checker) const {
    PlayerUnit::Check(checker);
    // FirstAtkDone divides by it, so zero must not get through.
    checker.Require(buffFirstAtk > 0, "buffFirstAtk", "must be above 0");
}

}  // namespace tuskwatch
