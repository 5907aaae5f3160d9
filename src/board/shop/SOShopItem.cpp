/*
 * Decides what the shop offers in a wave. The first wave has a fixed set of units; for later ones
 * GetItems finds the wave's row of rates and fills each slot on its own, so the same item can come
 * up twice. A slot is rolled in two steps: first the kind of item, then a unit type or a skill
 * rarity, from which one matching item is drawn. A roll that matches nothing falls back to another
 * item of that kind, and a slot stays null only if the player data has none.
 */
#include "board/shop/SOShopItem.h"

#include "board/grid/GridController.h"
#include "core/assets/AddressableDataHolder.h"
#include "core/extension/Picks.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

/// Whatever the rates leave over of 100 percent goes to the first entry.
template <class Entry>
Entry PickByRate(const std::vector<Entry>& entries) {
    // With rates of 60 and 30, a roll of 0.5 takes the first entry and 0.7 the second; 0.95 is
    // past both and goes back to the first. No entries at all give the defaults of Entry, such as
    // a Unit for the item type.
    const float roll = Random::Shared().Unit();
    float sum = 0;
    for (const Entry& entry : entries) {
        sum += entry.rate / 100;
        if (roll < sum) return entry;
    }
    return entries.empty() ? Entry{} : entries.front();
}

/// Null when none of them is wanted.
template <class Item, class Wanted>
const SOBaseHexagonItem* PickAmong(std::vector<Item*> items, Wanted isWanted) {
    // The list was passed by value, so this thins out a copy and leaves the player data whole.
    std::erase_if(items, [&](const Item* item) { return !isWanted(*item); });
    return items.empty() ? nullptr : *GameExtension::GetRandom(items);
}

constexpr auto kAny = [](const SOBaseHexagonItem&) { return true; };

const SOBaseHexagonItem* RollOffer(const RollRateDataByWave& row) {
    const HexagonItemType kind = SOShopItem::RollItemType(row);
    if (kind == HexagonItemType::Unit) return SOShopItem::RollUnitByType(row);
    if (kind == HexagonItemType::Skill) return SOShopItem::RollSkillByRarity(row);
    const SOPlayerData& player = *SOPlayerData::Instance();
    // Once the board has its limit of clocks, a clock's slot goes to the first unit instead.
    if (GridController::Instance().IsMaxTowClock()) return player.unitInfos.front();
    return player.clockItems.front();
}

}  // namespace

void ItemTypeRate::Describe(Fields& fields) {
    fields.Required("itemType", itemType);
    fields.Required("rate", rate);
}

void UnitPlayerTypeRate::Describe(Fields& fields) {
    fields.Required("unitPlayerType", unitPlayerType);
    fields.Required("rate", rate);
}

void RarityRate::Describe(Fields& fields) {
    fields.Required("rarityType", rarityType);
    fields.Required("rate", rate);
}

void RollRateDataByWave::Describe(Fields& fields) {
    fields.Required("wave", wave);
    fields("itemTypeRates", itemTypeRates);
    fields("unitTypeRates", unitTypeRates);
    fields("skillRarityRates", skillRarityRates);
}

Offers SOShopItem::GetItems(int wave) const {
    if (wave == 1) {
        const std::vector<SOUnitPlayerHexa*>& units = SOPlayerData::Instance()->unitInfos;
        // The indexing is unchecked and relies on Check, which asks for two units. A locked second
        // unit is replaced by the first.
        return {units[0], units[1]->IsUnlock() ? units[1] : units[0], units[0]};
    }
    const RollRateDataByWave& row = FindWaveRow(wave);
    Offers offers;
    while (offers.size() < kSlots) offers.push_back(RollOffer(row));
    return offers;
}

const RollRateDataByWave& SOShopItem::FindWaveRow(int wave) const {
    const RollRateDataByWave* latest = nullptr;
    for (const RollRateDataByWave& row : rollRateDataByWaves) {
        // The rows may be in any order. With rows for waves 1, 5 and 10, wave 7 takes the row of
        // 5; of two rows for the same wave the earlier one wins.
        if (row.wave <= wave && (!latest || row.wave > latest->wave)) latest = &row;
    }
    // Reached when each row starts after this wave. With no rows, at() throws.
    return latest ? *latest : rollRateDataByWaves.at(0);
}

HexagonItemType SOShopItem::RollItemType(const RollRateDataByWave& row) {
    return PickByRate(row.itemTypeRates).itemType;
}

UnitPlayerType SOShopItem::RollUnitPlayerType(const RollRateDataByWave& row) {
    return PickByRate(row.unitTypeRates).unitPlayerType;
}

RarityType SOShopItem::RollRarity(const std::vector<RarityRate>& rates) {
    return PickByRate(rates).rarityType;
}

const SOBaseHexagonItem* SOShopItem::RollUnitByType(const RollRateDataByWave& row) {
    const std::vector<SOUnitPlayerHexa*>& units = SOPlayerData::Instance()->unitInfos;
    if (units.empty()) return nullptr;
    const UnitPlayerType kind = RollUnitPlayerType(row);
    const auto* pick = PickAmong(
        units, [kind](const SOUnitPlayerHexa& unit) { return unit.playerUnitType == kind && unit.IsUnlock(); });
    // No unlocked unit of the rolled type: the first unit stands in, without a look at its lock.
    return pick ? pick : units.front();
}

const SOBaseHexagonItem* SOShopItem::RollSkillByRarity(const RollRateDataByWave& row) {
    const std::vector<SOSkillHexa*>& skills = SOPlayerData::Instance()->skillHexas;
    if (skills.empty()) return nullptr;
    const RarityType rarity = RollRarity(row.skillRarityRates);
    const auto* pick = PickAmong(skills, [rarity](const SOSkillHexa& skill) { return skill.rarityType == rarity; });
    // If no skill has the rolled rarity, one is drawn from all of them.
    return pick ? pick : PickAmong(skills, kAny);
}

const SOBaseHexagonItem* SOShopItem::RollClock(const RollRateDataByWave&) {
    return PickAmong(SOPlayerData::Instance()->clockItems, kAny);
}

void SOShopItem::Describe(Fields& fields) {
    fields.Required("baseCostReroll", baseCostReroll);
    fields.Required("costPerRoll", costPerRoll);
    fields("rollRateDataByWaves", rollRateDataByWaves);
}

void SOShopItem::Check(Checker& checker) const {
    checker.Require(baseCostReroll >= 0 && costPerRoll >= 0, "baseCostReroll", "and costPerRoll must not be below 0");
    checker.Require(!rollRateDataByWaves.empty(), "rollRateDataByWaves", "needs a row");
    const auto* player = AddressableDataHolder::LoadForCheck<SOPlayerData>();
    // GetItems and RollOffer take these entries without a test of their own. Skills are not asked
    // for, since a null offer just leaves its slot empty.
    checker.Require(player && player->unitInfos.size() >= 2 && !player->clockItems.empty(), "rollRateDataByWaves",
                    "needs two heroes and a clock in the player data");
}

}  // namespace tuskwatch
