#pragma once

#include "data/items/SOBaseHexagonItem.h"

namespace tuskwatch {

class BaseProjectile;
class Sprite;

TUSKWATCH_ENUM(SkillType, BigRock, MudZone, Rage, LightningStrike, SpeedUp, Poison, Mentor);

/// A skill token. What it does is up to the class of its `itemMono`.
class SOSkillHexa : public SOBaseHexagonItem {
public:
    SkillType skillType = SkillType::BigRock;
    const Sprite* iconOnHexagon = nullptr;
    Template<BaseProjectile> projectile;

    /// The skill fires none.
    bool HideProjectile() const { return skillType == SkillType::LightningStrike || skillType == SkillType::SpeedUp; }

    void Describe(Fields& fields) override;

protected:
    HexagonItemType Kind() const override { return HexagonItemType::Skill; }
};

}  // namespace tuskwatch
