/*
 * Hands the stat buffs and then the rage to the ally that the missile was aimed at, and returns
 * the missile to the pool even when that ally is gone or dying.
 */
#include "battle/projectile/RageProjectile.h"

#include "battle/unit/BaseCharacter.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void RageProjectile::OnCollisionCharacter() {
    auto* ally = dynamic_cast<BaseCharacter*>(TargetCharacter());
    if (ally && !ally->IsDie()) {
        // The buffs go first, because OnRageSkill() redraws the health bar and works out the speed
        // from the stats as they then stand.
        for (const StatsAddVale& buff : statsAddVales)
            ally->BuffStats(buff.currentStat, buff.valueAdd, buff.isAddValue);
        ally->OnRageSkill();
    }
    ReturnToPool();
}

void RageProjectile::Describe(Fields& fields) {
    BaseProjectile::Describe(fields);
    fields("statsAddVales", statsAddVales);
}

void RageProjectile::Check(Checker& checker) const {
    BaseProjectile::Check(checker);
    for (const StatsAddVale& buff : statsAddVales) buff.Check(checker, "statsAddVales");
}

}  // namespace tuskwatch
