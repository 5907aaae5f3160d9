#include "tutorial/data/FirstMissionCheck.h"

#include "board/grid/HexLayout.h"
#include "board/shop/SOShopItem.h"
#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"
#include "tutorial/data/SOTutorialType.h"

namespace tuskwatch {
namespace {

/// As if every enemy of the wave were of the first map's poorest kind.
int LeastGoldOf(int wave) {
    const std::vector<WaveData>& waves = SOCampaign::Instance()->campaignWavesTutorial;
    const auto data = std::ranges::find(waves, wave, &WaveData::waveIndex);
    const std::vector<UnitEnemy>& enemies = SOEnemyData::Instance()->soEnemyInfos.at(0)->unitEnemy;
    const auto poorest = std::ranges::min_element(enemies, {}, &UnitEnemy::minGoldDrop);
    return data == waves.end() || poorest == enemies.end() ? 0 : data->TotalAmountEnemy() * poorest->minGoldDrop;
}

std::vector<ItemTutorial> EntriesOf(const SOTutorialType& tutorial) {
    std::vector<ItemTutorial> entries;
    for (const SOBaseTutorialStep* step : tutorial.stepInfos) {
        if (const auto* grid = dynamic_cast<const SOGridTutorial*>(step)) {
            std::ranges::remove_copy_if(grid->items, std::back_inserter(entries), &ItemTutorial::isNull);
        }
    }
    return entries;
}

}  // namespace

void CheckFirstMission(std::span<SOTutorialType* const> tutorials, Checker& checker) {
    checker.Require(SOCampaign::Instance()->AmountWave(0, 0) == std::ssize(tutorials), "tutorials",
                    "need a first mission with exactly one wave for each of its tutorials");

    const HexLayout board{.size = SOBattleData::Instance()->gridSize};
    const SOShopItem& shop = *SOShopItem::Instance();
    int gold = SOPlayerData::Instance()->baseBeginGoldTutorial;
    int rerolls = 0;
    int wave = 0;
    for (const SOTutorialType* tutorial : tutorials) {
        for (const ItemTutorial& entry : EntriesOf(*tutorial)) {
            gold -= entry.item->cost;
            checker.Require(board.Contains(entry.idOnGrid), "tutorials",
                            fmt::format("{} asks for a cell that is off the board", tutorial->ContentKey()));
        }
        for (const SOBaseTutorialStep* step : tutorial->stepInfos) {
            if (step->destinationFocus != DestinationType::RerollBtn) continue;
            gold -= shop.baseCostReroll + rerolls++ * shop.costPerRoll;
        }
        checker.Require(gold >= 0, "tutorials",
                        fmt::format("{} can leave the player {} gold short", tutorial->ContentKey(), -gold));
        gold += LeastGoldOf(++wave);
    }
}

}  // namespace tuskwatch
