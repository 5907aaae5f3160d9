/*
 * Runs an area effect that touches the enemies in its circle at a steady beat and then returns
 * itself to the pool. `OnEnable` subscribes to the end of the fight and calls the virtual `Init`,
 * which starts the tick routine; each tick calls the virtual `Affect`. Poison extends both steps,
 * with a sound and with damage.
 */
#include "board/skills/Zones.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "battle/unit/BaseCharacter.h"
#include "core/pool/WzPool.h"
#include "data/TimeController.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void MudZone::Init() {
    // Without this, a second `Init` would leave two tick loops running on one zone.
    _ticks.Stop();
    _ticks = StartRoutine(IETick());
}

Routine MudZone::IETick() {
    // Fixed for the zone's life: a later change of game speed affects the next zone.
    const Seconds interval{1 / TimeController::GameSpeed()};
    const Vec2 origin = GetTransform().Position();
    // The first tick comes at once. At game speed 2 the interval is 0.5 s, so 6 ticks last 3 s.
    for (int tick = 0; tick < timeUse; ++tick) {
        for (BaseCharacter* enemy : BattleUtils::GetAoeTargetCharBullet(origin, radius)) Affect(*enemy);
        co_await interval;
    }
    WzPool::DeSpawn(*this);
}

void MudZone::Affect(BaseCharacter& enemy) {
    // Turns the speed factor into the share of speed lost: 0.3 is passed on as 0.7.
    enemy.MakeSlowdown(timeSlow, 1 - slowValue);
}

void MudZone::OnEngFight() {
    WzPool::DeSpawn(*this);
}

void MudZone::Describe(Fields& fields) {
    fields("timeUse", timeUse);
    fields("radius", radius);
    fields("slowValue", slowValue);
    fields("timeSlow", timeSlow);
}

void MudZone::Check(Checker& checker) const {
    checker.Require(timeUse > 0, "timeUse", "must be above 0");
    checker.Require(radius > 0, "radius", "must be above 0");
    checker.Require(slowValue >= 0 && slowValue <= 1, "slowValue", "must be from 0 to 1");
}

void MudZone::OnEnable() {
    Listen(BattleController::OnEndFight(), &MudZone::OnEngFight);
    Listen(BattleController::OnEndBattle(), &MudZone::OnEngFight);
    Init();
}

void PoisonZone::Init() {
    _sound.Stop();
    _sound = AudioManager::PlayAudio(AudioClipType::Skill_Poison_Area);
    MudZone::Init();
}

void PoisonZone::Affect(BaseCharacter& enemy) {
    // Computed per tick, so an upgrade counts from the next tick on.
    BattleUtils::MakeDamageBySkill(damage.CurrentDmg(), enemy, 1);
    MudZone::Affect(enemy);
}

void PoisonZone::Describe(Fields& fields) {
    MudZone::Describe(fields);
    damage.Describe(fields);
}

void PoisonZone::OnDisable() {
    // Covers both ways a zone ends, by its last tick or with the fight, as the sound would
    // otherwise outlast it.
    _sound.Stop();
}

}  // namespace tuskwatch
