#pragma once

#include "board/items/ItemHaveCoolDown.h"

namespace tuskwatch {

class BaseCharacter;
class SOSkillHexa;

/// A skill's token. This base throws its projectile at the nearest enemy, which is all that mud and poison need.
class ItemSkill : public ItemHaveCoolDown {
public:
    /// How far a skill reaches from there: up the lane to a little short of where enemies enter.
    static float RangeFrom(const Transform& origin);

    void Init(const SOBaseHexagonItem& soItem) override;
    const SOSkillHexa& SoSkillHexa() const;
    float Range() const { return RangeFrom(GetTransform()); }

protected:
    void OnTriggerLock(GridNode& obj) override;
    /// The gauge is full. A skill that finds no target does not cool down, and its gauge is lost.
    virtual void Cast(GridNode& cell);
    void ThrowAtNearestEnemy(float damage);
    void Throw(BaseCharacter& target, float damage) const;
};

}  // namespace tuskwatch
