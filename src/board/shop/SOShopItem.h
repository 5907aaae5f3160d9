#pragma once

#include <vector>

#include "board/BoardGuide.h"
#include "core/singleton/ScriptableObjectSingleton.h"
#include "data/items/SOBaseHexagonItem.h"
#include "data/player/PlayerUnitType.h"

namespace tuskwatch {

// Rates are percentages.

struct ItemTypeRate {
    HexagonItemType itemType = HexagonItemType::Unit;
    float rate = 0;

    void Describe(Fields& fields);
};

struct UnitPlayerTypeRate {
    UnitPlayerType unitPlayerType = UnitPlayerType::Normal;
    float rate = 0;

    void Describe(Fields& fields);
};

struct RarityRate {
    RarityType rarityType = RarityType::Common;
    float rate = 0;

    void Describe(Fields& fields);
};

/// The shop's odds from one wave on.
struct RollRateDataByWave {
    int wave = 0;
    std::vector<ItemTypeRate> itemTypeRates;
    std::vector<UnitPlayerTypeRate> unitTypeRates;
    std::vector<RarityRate> skillRarityRates;

    void Describe(Fields& fields);
};

/// What the shop offers in each wave, and what a reroll costs.
class SOShopItem : public ScriptableObjectSingleton<SOShopItem> {
public:
    static constexpr size_t kSlots = 3;

    int baseCostReroll = 0;  ///< gold for the first reroll of a battle...
    int costPerRoll = 0;     ///< ...and what each one adds to the next
    std::vector<RollRateDataByWave> rollRateDataByWaves;

    /// The first wave's offers are fixed; the others are rolled.
    Offers GetItems(int wave) const;

    const RollRateDataByWave& FindWaveRow(int wave) const;
    static HexagonItemType RollItemType(const RollRateDataByWave& row);
    static UnitPlayerType RollUnitPlayerType(const RollRateDataByWave& row);
    static RarityType RollRarity(const std::vector<RarityRate>& rates);
    /// These three give null when the player data has none of the kind.
    static const SOBaseHexagonItem* RollUnitByType(const RollRateDataByWave& row);
    static const SOBaseHexagonItem* RollSkillByRarity(const RollRateDataByWave& row);
    static const SOBaseHexagonItem* RollClock(const RollRateDataByWave& row);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

}  // namespace tuskwatch
