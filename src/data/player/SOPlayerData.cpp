/*
 * Answers questions about the player's setup: starting gold, total attack, and the clock or skill
 * of a given kind. `Describe` binds the fields, `OnLoaded` indexes the heroes by soldier kind, and
 * `Check` then tests both the lists and that index. The index must therefore be built before the
 * check runs. Gold depends on the saved campaign progress, and attack on each hero's saved level.
 */
#include "data/player/SOPlayerData.h"

#include <algorithm>

#include "data/model/PlayerModel.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

/// Every item of the player's names itself by an `idItem` of its own.
void CheckItemIds(Checker& checker, const SOPlayerData& player) {
    std::map<int, const SOBaseHexagonItem*> owners;
    const auto claim = [&](const SOBaseHexagonItem* item) {
        // `try_emplace` keeps the first owner of an id, so a later item with the same id is
        // reported against that first one.
        const auto [owner, isNew] = owners.try_emplace(item->idItem, item);
        // An item listed twice is a fault of its list, told on its own.
        checker.Require(isNew || owner->second == item, item->ContentKey() + ".json: idItem",
                        fmt::format("is {}, as is that of {}", item->idItem, owner->second->ContentKey()));
    };
    std::ranges::for_each(player.unitInfos, claim);
    std::ranges::for_each(player.clockItems, claim);
    std::ranges::for_each(player.skillHexas, claim);
}

}  // namespace

int SOPlayerData::GetGoldBegin() const {
    // Position 0 is the tutorial, which has a starting sum of its own.
    return PlayerModel::ProgressData().CurrentAmount() == 0 ? baseBeginGoldTutorial : baseBeginGold;
}

float SOPlayerData::TotalDmgNormal() const {
    float total = 0;
    for (const SOUnitPlayerHexa* hero : unitInfos) {
        // This is the hero's Normal or Special field, not the soldier kind in `unitPlayerInfo`.
        if (hero->playerUnitType == UnitPlayerType::Normal) total += hero->CurrentAtk();
    }
    return total;
}

SOClockItem* SOPlayerData::GetClockItem(ClockItemType type) const {
    const auto found = std::ranges::find(clockItems, type, &SOClockItem::clockItemType);
    return found == clockItems.end() ? nullptr : *found;
}

SOSkillHexa* SOPlayerData::GetClockItem(SkillType type) const {
    const auto found = std::ranges::find(skillHexas, type, &SOSkillHexa::skillType);
    return found == skillHexas.end() ? nullptr : *found;
}

void SOPlayerData::Describe(Fields& fields) {
    fields.Required("baseBeginGold", baseBeginGold);
    fields("playerBaseCastles", playerBaseCastles);
    fields.Required("baseHealthCastle", baseHealthCastle);
    fields("scaleConfig", scaleConfig);
    fields("levelPerUpgrade", levelPerUpgrade);
    fields.Required("unitInfos", unitInfos);
    fields("clockItems", clockItems);
    fields("skillHexas", skillHexas);
    fields.Required("baseBeginGoldTutorial", baseBeginGoldTutorial);
}

void SOPlayerData::OnLoaded() {
    // The first hero of a soldier kind wins and a second is dropped here, which leaves the map
    // smaller than the list. `Check` compares the two sizes to find such duplicates.
    for (SOUnitPlayerHexa* hero : unitInfos) _cacheUnitInfos.try_emplace(hero->unitPlayerInfo.playerUnitType, hero);
}

void SOPlayerData::Check(Checker& checker) const {
    // `PlayerBaseCastle` indexes by `level % 2`, so entries 0 and 1 must both exist.
    checker.Require(playerBaseCastles.size() >= 2, "playerBaseCastles", "needs one for even maps and one for odd ones");
    checker.Require(levelPerUpgrade > 0, "levelPerUpgrade", "must be above 0");
    checker.Require(baseHealthCastle.initValue > 0, "baseHealthCastle", "must be above 0");
    checker.Require(_cacheUnitInfos.size() == unitInfos.size(), "unitInfos",
                    "has two heroes of one soldier kind, unitPlayerInfo.playerUnitType");
    checker.Require(GetClockItem(ClockItemType::Small), "clockItems", "has no Small clock");
    // A hero without growth would make `UnitPlayerInfo::Growth` throw as soon as its stats are
    // asked for.
    for (const auto& [type, hero] : _cacheUnitInfos) {
        checker.Require(scaleConfig->GetConfig(type), "scaleConfig", "has no growth for " + NameOf(type));
    }
    CheckItemIds(checker, *this);
}

}  // namespace tuskwatch
