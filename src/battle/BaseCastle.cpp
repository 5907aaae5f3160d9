/*
 * Keeps the health of a pooled castle and shows each hit on it. OnCreate begins a life,
 * TakenDamage wears the health down and informs the bar, the listeners and the player's eye, and
 * Die gives the castle back to the pool and tells the battle. IsDie looks at both `_life` and the
 * health, so a castle in the pool counts as dead.
 */
#include "battle/BaseCastle.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "battle/feedback/HealthBar.h"
#include "battle/unit/EnemyUnit.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "core/text/StringUtils.h"
#include "data/enemy/SOEnemyData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

float DamageByRank(EnemyUnitType enemyUnitType) {
    switch (enemyUnitType) {
        case EnemyUnitType::Normal: return 1;
        case EnemyUnitType::Elite: return 2;
        case EnemyUnitType::Boss: return 5;
    }
    throw std::out_of_range("enemyUnitType");
}

}  // namespace

Signal<const BaseStat&>& BaseCastle::OnCastleTakeDamage() {
    return Runtime::Local<Signal<const BaseStat&>, struct OnCastleTakeDamageTag>();
}

void BaseCastle::OnCreate(const BaseStat& healthStat) {
    // Each use of a pooled castle gets a new number, 1 and then 2, so whoever kept the old one can
    // tell that its target is gone.
    _life = ++_livesBegun;
    _healthStat = healthStat;
    _healthStat.Init();
    entityFadingOnHit->Init();
    for (const Ref<Object>& cyclone : cycloneVfx) GameExtension::Hide(*cyclone);
    OnCastleTakeDamage().Dispatch(_healthStat);
    healthBar->Init(_healthStat, false);
    modelSprite->SetSprite(SOEnemyData::Instance()->GetIconMap(BattleController::Instance().CurrentRealLevel()).castle);
}

void BaseCastle::TakenDamage(float damage, ITargetAble* attacker) {
    if (IsDie()) return;
    // An Elite's hit costs 2 even if 40 was passed in. Attackers that are no EnemyUnit, null
    // included, keep the damage they passed.
    if (const auto* enemy = dynamic_cast<const EnemyUnit*>(attacker)) damage = DamageByRank(enemy->enemyUnitType);
    // May fall below zero: 3 health less a Boss's 5 gives -2, and the bar and the signal get that
    // value before Die sets 0.
    _healthStat.currentValue -= damage;
    healthBar->UpdateHealthBar(_healthStat);
    entityFadingOnHit->ShowFade();
    OnCastleTakeDamage().Dispatch(_healthStat);
    Shake();
    BattleController::Instance().SpawnNormalDmg(GetTransform().Position(), StringUtils::FormatDmg(damage));
    if (_healthStat.currentValue <= 0) Die();
}

void BaseCastle::Shake() const {
    constexpr float kSeconds = 0.3f;
    constexpr Vec2 kStrength{0.1f};
    constexpr int kVibrato = 10;
    constexpr float kRandomness = 90;
    Tweens::Kill(*visual);
    // A shake killed midway leaves the visual off its place, and the next one would then swing
    // around that point.
    visual->SetLocalPosition(Vec2{0});
    Tweens::ShakePosition(*visual, kSeconds, kStrength, kVibrato, kRandomness, true);
}

void BaseCastle::Die() {
    _healthStat.currentValue = 0;
    WzPool::DeSpawn(*this);
    // Listeners get a castle that has already been despawned, so they should use it to tell which
    // one fell, not as a live target.
    BattleController::OnCastleDead().Dispatch(*this);
    AudioManager::PlayAudio(AudioClipType::Base_Destroy);
}

void BaseCastle::ApplyPoison(float damagePerTick, float duration, float tickInterval) {
    StartRoutine(BattleUtils::IEPoison(this, damagePerTick, duration, tickInterval));
}

void BaseCastle::Describe(Fields& fields) {
    fields("team", team);
    fields("posByBullets", posByBullets);
    fields("visual", visual);
    fields("entityFadingOnHit", entityFadingOnHit);
    fields("cycloneVfx", cycloneVfx);
    fields("healthBar", healthBar);
    fields("modelSprite", modelSprite);
}

}  // namespace tuskwatch
