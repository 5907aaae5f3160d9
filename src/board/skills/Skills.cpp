/*
 * Gives four skills their own `Cast`, which runs when the token's gauge is full. They differ in
 * when they cool down: rock and rage do so once a target is found, lightning and speed-up in any
 * case. Lightning and speed-up also clean up their effects when the fight ends.
 */
#include "board/skills/Skills.h"

#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "battle/unit/BaseCharacter.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/items/ItemClock.h"
#include "board/skills/LightningEffectRenderer.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

std::vector<ItemClock*> ClocksOver(const GridNode& cell) {
    std::vector<ItemClock*> clocks;
    for (const BaseShapeOnGrid* shape : cell.CurrentShapes()) {
        // Shapes over the cell that carry some other item fail the cast and are left out.
        if (auto* clock = dynamic_cast<ItemClock*>(&shape->GetBaseItem())) clocks.push_back(clock);
    }
    return clocks;
}

}  // namespace

void SkillRock::Cast(GridNode&) {
    // The damage is worked out at the throw, so an upgrade made during the flight does not change
    // it.
    ThrowAtNearestEnemy(damage.CurrentDmg());
}

void SkillRock::Describe(Fields& fields) {
    ItemSkill::Describe(fields);
    damage.Describe(fields);
}

void SkillRage::Cast(GridNode&) {
    BaseCharacter* soldier = BattleUtils::TargetNearestNotRage(GetTransform(), TeamId::Player);
    if (!soldier) return;
    CoolDown();
    // Set at the throw, without waiting for the missile, which itself carries 0 damage.
    soldier->SetTargetRage();
    Throw(*soldier, 0);
}

void SkillLightning::Init(const SOBaseHexagonItem& soItem) {
    lightningEffect->ClearLine();
    ItemSkill::Init(soItem);
}

void SkillLightning::Cast(GridNode&) {
    CoolDown();
    lightningEffect->ClearLine();
    // The bolt runs as a routine of this component, so the component is shown before it plays.
    GameExtension::Show(*lightningEffect);
    lightningEffect->PlayLightning(GetTransform().Position(), damage.CurrentDmg());
}

void SkillLightning::OnEndFight() {
    ItemSkill::OnEndFight();
    // `IEBolt` does not look at the state of the fight, so a running bolt would go on striking
    // without this.
    lightningEffect->Stop();
}

void SkillLightning::Describe(Fields& fields) {
    ItemSkill::Describe(fields);
    fields("lightningEffect", lightningEffect);
    damage.Describe(fields);
}

void SkillSpeedUp::Cast(GridNode& cell) {
    const std::vector<ItemClock*> clocks = ClocksOver(cell);
    for (ItemClock* clock : clocks) {
        clock->BoostSpeed(speedBoost);
        if (boostVfx) {
            WzPool::Spawn(boostVfx, clock->GetTransform().Position(), 0, BattleController::Instance().VfxHolder());
        }
    }
    // Should the fight end first, this never runs, and each clock returns to its base speed by itself.
    CoolDown([this, clocks] {
        // The list was copied into the callback, so the clocks slowed again are exactly those that
        // were boosted, whatever lies over the cell by then.
        for (ItemClock* clock : clocks) clock->DeBoostSpeed(speedBoost);
    });
}

void SkillSpeedUp::OnEndFight() {
    ItemSkill::OnEndFight();
    WzPool::DeSpawnAll(boostVfx);
}

void SkillSpeedUp::Describe(Fields& fields) {
    ItemSkill::Describe(fields);
    fields.Required("speedBoost", speedBoost);
    fields.Optional("boostVfx", boostVfx);
}

}  // namespace tuskwatch
