/*
 * Replays the first mission on paper with the poorest outcome. It loads the campaign, enemy,
 * battle, shop and player data, then walks the tutorials in order with one running balance of
 * gold. Each tutorial spends on its items and rerolls, the balance is tested, and the least income
 * of the wave that follows is added before the next one. The position of a tutorial in the span
 * therefore decides which wave pays for it.
 */
#include "tutorial/data/FirstMissionCheck.h"

#include "board/grid/HexLayout.h"
#include "board/shop/SOShopItem.h"
#include "core/assets/AddressableDataHolder.h"
#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"
#include "tutorial/data/SOTutorialType.h"

namespace tuskwatch {
namespace {

/// As if every enemy of the wave were of the first map's poorest kind.
int LeastGoldOf(const SOCampaign& campaign, const SOEnemyData& enemySets, int wave) {
    // Yields 0 when the wave is not listed, when there are no enemy sets or when the first set has
    // no enemies, so missing data makes the budget stricter. A wave of 5 enemies whose poorest
    // kind drops at least 2 counts as 10.
    const std::vector<WaveData>& waves = campaign.campaignWavesTutorial;
    const auto data = std::ranges::find(waves, wave, &WaveData::waveIndex);
    // Has to come before `front()`, which is undefined on an empty vector.
    if (enemySets.soEnemyInfos.empty()) return 0;
    const std::vector<UnitEnemy>& enemies = enemySets.soEnemyInfos.front()->unitEnemy;
    const auto poorest = std::ranges::min_element(enemies, {}, &UnitEnemy::minGoldDrop);
    return data == waves.end() || poorest == enemies.end() ? 0 : data->TotalAmountEnemy() * poorest->minGoldDrop;
}

// Collects the filled slots of all grid steps, in step order. Empty slots are left out because
// they need not have an item, and the caller reads `entry.item->cost` without a test.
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
    const auto* campaign = AddressableDataHolder::LoadForCheck<SOCampaign>();
    const auto* enemySets = AddressableDataHolder::LoadForCheck<SOEnemyData>();
    const auto* battle = AddressableDataHolder::LoadForCheck<SOBattleData>();
    const auto* shopData = AddressableDataHolder::LoadForCheck<SOShopItem>();
    const auto* player = AddressableDataHolder::LoadForCheck<SOPlayerData>();
    // With one of the five absent there is nothing to compare against, and the code below
    // dereferences them all.
    if (!campaign || !enemySets || !battle || !shopData || !player) return;

    checker.Require(campaign->AmountWave(0, 0) == std::ssize(tutorials), "tutorials",
                    "need a first mission with exactly one wave for each of its tutorials");

    const HexLayout board{.size = battle->gridSize};
    const SOShopItem& shop = *shopData;
    int gold = player->baseBeginGoldTutorial;
    // Counts across all the tutorials and is not reset between them, so a later tutorial pays the
    // price that earlier rerolls have pushed up.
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
            // The increment is postfix, so the first reroll costs the base price alone. With a
            // base of 2 and 1 more per roll, three rerolls cost 2, 3 and 4.
            gold -= shop.baseCostReroll + rerolls++ * shop.costPerRoll;
        }
        // Tested before the wave's income is added, since the purchases come before the fight. A
        // shortfall is carried on, so one overspent tutorial can make later ones fail too.
        checker.Require(gold >= 0, "tutorials",
                        fmt::format("{} can leave the player {} gold short", tutorial->ContentKey(), -gold));
        // Wave indices start at 1 here: the increment comes first, so the first tutorial is
        // followed by wave 1.
        gold += LeastGoldOf(*campaign, *enemySets, ++wave);
    }
}

}  // namespace tuskwatch
