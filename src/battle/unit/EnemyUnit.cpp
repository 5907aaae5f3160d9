/*
 * Gives enemy characters their stats and targets, and lets two special kinds react to being hurt.
 * On creation the stats are loaded before the base class sets itself up. Each hit passes through
 * the inherited damage handling first, and the overrides then read the health that is left to
 * decide whether to reflect the hit or to start raging.
 */
#include "battle/unit/EnemyUnit.h"

#include <limits>

#include "audio/AudioManager.h"
#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "battle/unit/NearestTarget.h"
#include "core/extension/Visibility.h"
#include "data/campaign/WaveData.h"
#include "data/enemy/SOEnemyData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kReflectedDamageFactor = 2;

}  // namespace

int EnemyUnit::GoldDrop() const {
    return _unitEnemyData->GoldDrop();
}

void EnemyUnit::OnCreate() {
    _unitEnemyData = SOEnemyData::Instance()->UnitInfos().at(idCharacter);
    // The level is looked up by this enemy's type in the current scale data, so two types can be
    // at different levels in the same battle.
    InitStat(_unitEnemyData->GetBaseStat(BattleController::Instance().CurrentScaleEnemyData().GetLevel(enemyUnitType)));
    BaseCharacter::OnCreate();
}

void EnemyUnit::UpdateTargetImmediate() {
    const Vec2 position = GetTransform().Position();
    BaseCastle* nearestCastle = nullptr;
    float castleGap = std::numeric_limits<float>::infinity();
    for (BaseCastle* castle : BattleController::PlayerCastle()) {
        // Only the height counts: for an enemy at (0, 7), a castle at (5, 10) is 3 away, however
        // far off it is sideways.
        const float gap = std::abs(position.y - castle->GetTransform().Position().y);
        if (castle->team == teamId || castle->IsDie() || gap >= castleGap) continue;
        nearestCastle = castle;
        castleGap = gap;
    }
    // Without a living castle of the other team the gap is still infinite, so no finite range
    // passes here.
    if (castleGap <= Stat(CharacterStatType::Range)) return SetTarget(nearestCastle);

    BaseCharacter* soldier = NearestTarget::Of(TeamId::Player, position);
    // With no soldier alive it heads for the castle even out of range; if there is none either,
    // the target becomes null.
    soldier ? SetTarget(soldier) : SetTarget(nearestCastle);
}

void EnemyUnit::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    fields("enemyUnitType", enemyUnitType);
}

void EnemyUnit::Check(Checker& checker) const {
    checker.Require(teamId == TeamId::Enemy, "teamId", "must be Enemy");
}

float EnemyGlyptodon::DmgThreshold() const {
    // The share is taken of the initial health, so wounds do not lower the result: 10 + 200 * 0.1
    // gives 30 at any current health.
    return baseDmgThreshold + Stats()[CharacterStatType::Hp].initValue * percentDmg;
}

void EnemyGlyptodon::OnCreate() {
    AudioManager::PlayAudio(AudioClipType::Elite_Spawn);
    EnemyUnit::OnCreate();
    GameExtension::Hide(*shield);
}

void EnemyGlyptodon::TakenDamage(float damage, ITargetAble* attacker) {
    // The damage is applied first, so the hit that crosses the threshold is itself reflected.
    EnemyUnit::TakenDamage(damage, attacker);
    // A hit without an attacker, or one that kills, reflects nothing and leaves the shield as it
    // was.
    if (!attacker || IsDie()) return;
    const bool reflects = Stats()[CharacterStatType::Hp].GetPercent() <= bloodThreshold;
    // A hit of 15 sends back 30, based on the damage as it was passed in.
    if (reflects) attacker->TakenDamage(damage * kReflectedDamageFactor, this);
    shield->SetActive(reflects);
}

void EnemyGlyptodon::Describe(Fields& fields) {
    EnemyUnit::Describe(fields);
    fields("bloodThreshold", bloodThreshold);
    fields("baseDmgThreshold", baseDmgThreshold);
    fields("percentDmg", percentDmg);
    fields("shield", shield);
}

void EnemyMegalonyx::OnCreate() {
    AudioManager::PlayAudio(AudioClipType::Boss_Spawn);
    EnemyUnit::OnCreate();
    _isRage = false;
}

void EnemyMegalonyx::TakenDamage(float damage, ITargetAble* attacker) {
    EnemyUnit::TakenDamage(damage, attacker);
    // Health exactly at the threshold already sets off the rage, and a fatal hit never does.
    if (IsDie() || _isRage || Stats()[CharacterStatType::Hp].GetPercent() > bloodThreshold) return;
    // The flag lets the buff be added once only; OnCreate clears it for the next life.
    _isRage = true;
    BuffStats(valueBuffWhenRage.currentStat, valueBuffWhenRage.valueAdd, true);
    EffectRange(true);
    AudioManager::PlayAudio(AudioClipType::Boss_Skill);
}

void EnemyMegalonyx::Describe(Fields& fields) {
    EnemyUnit::Describe(fields);
    fields("bloodThreshold", bloodThreshold);
    fields.Required("valueBuffWhenRage", valueBuffWhenRage);
}

void EnemyMegalonyx::Check(Checker& checker) const {
    EnemyUnit::Check(checker);
    valueBuffWhenRage.Check(checker, "valueBuffWhenRage");
}

}  // namespace tuskwatch
