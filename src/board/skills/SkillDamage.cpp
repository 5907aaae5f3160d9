/*
 * Adds a share of the player's total Normal damage to a flat base, computed anew at each call: 10
 * + 0.5 * 40 = 30.
 */
#include "board/skills/SkillDamage.h"

#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

float SkillDamage::CurrentDmg() const {
    return baseDmg + percentDmg * SOPlayerData::Instance()->TotalDmgNormal();
}

void SkillDamage::Describe(Fields& fields) {
    fields.Required("baseDmg", baseDmg);
    fields.Required("percentDmg", percentDmg);
}

}  // namespace tuskwatch
