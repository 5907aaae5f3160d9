#pragma once

#include "board/skills/ItemSkill.h"
#include "board/skills/SkillDamage.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class LightningEffectRenderer;

/// Throws a rock at the nearest enemy.
class SkillRock : public ItemSkill {
public:
    SkillDamage damage;

    void Describe(Fields& fields) override;

protected:
    void Cast(GridNode& cell) override;
};

/// Enrages the nearest soldier who is not enraged yet.
class SkillRage : public ItemSkill {
protected:
    void Cast(GridNode& cell) override;
};

/// Strikes the nearest enemies, one after the other. It cools down even when there are none.
class SkillLightning : public ItemSkill {
public:
    Ref<LightningEffectRenderer> lightningEffect;
    SkillDamage damage;

    void Init(const SOBaseHexagonItem& soItem) override;
    void Describe(Fields& fields) override;

protected:
    void Cast(GridNode& cell) override;
    void OnEndFight() override;
};

/// Speeds up every clock over its cell for as long as it cools down.
class SkillSpeedUp : public ItemSkill {
public:
    float speedBoost = 0;  ///< share of each clock's base speed
    Template<> boostVfx;   ///< played on each clock that it speeds up

    void Describe(Fields& fields) override;

protected:
    void Cast(GridNode& cell) override;
    /// The boost ends with the fight, and so does its whirl.
    void OnEndFight() override;
};

}  // namespace tuskwatch
