/*
 * Reads an enemy set with its backdrop, indexes its enemies by id and checks the result.
 * `Describe` must fill `unitEnemy` before `OnLoaded` builds the index, and `Check` comes last
 * because it reads that index.
 */
#include "data/enemy/SOEnemyUnitInfo.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void ResBackGroup::Describe(Fields& fields) {
    fields("iconMap", iconMap);
    fields("mainBattle", mainBattle);
    fields("bgWater", bgWater);
    fields("castle", castle);
    fields("tray", tray);
    fields.Required("earth", earth);
    fields("haveVfx", haveVfx);
    fields.Optional("vfx", vfx);
    fields("vfxOffset", vfxOffset);
}

int SOEnemyUnitInfo::GetRandomUnitId() const {
    // The upper bound is excluded, so the size itself is never drawn as an index.
    return unitEnemy.at(Random::Shared().Range(0, static_cast<int>(unitEnemy.size()))).id;
}

void SOEnemyUnitInfo::Describe(Fields& fields) {
    fields("unitEnemy", unitEnemy);
    fields.Required("nameMap", nameMap);
    fields.Required("resBackGroup", resBackGroup);
}

void SOEnemyUnitInfo::OnLoaded() {
    // The first enemy with an id keeps it. The map points into `unitEnemy`, so adding or removing
    // enemies afterwards would leave its pointers dangling.
    for (const UnitEnemy& enemy : unitEnemy) _cacheUnitInfos.try_emplace(enemy.id, &enemy);
}

void SOEnemyUnitInfo::Check(Checker& checker) const {
    for (size_t i = 0; i < unitEnemy.size(); ++i) {
        const std::string path = fmt::format("unitEnemy[{}]", i);
        unitEnemy[i].Check(checker, path);
        // Comparing addresses finds duplicates: with ids 1, 2, 1 the third enemy gets back the
        // address of the first and is reported.
        checker.Require(_cacheUnitInfos.at(unitEnemy[i].id) == &unitEnemy[i], path + ".id", "is taken");
    }
    checker.Require(!resBackGroup.haveVfx || resBackGroup.vfx, "resBackGroup.vfx",
                    "is missing although haveVfx is set");
}

}  // namespace tuskwatch
