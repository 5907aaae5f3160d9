/*
 * Computes what a battle pays, asking the campaign for the wave count of a win, and describes and
 * checks the board's layout values.
 */
#include "data/campaign/SOBattleData.h"

#include "data/campaign/SOCampaign.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

BattleReward SOBattleData::GetRewardBattle(int level, int wave, bool isWin) const {
    // A loss on level 3 after 4 waves pays 38 diamonds and 3 green coins.
    if (!isWin) return {.diamonds = 10 * level + 2 * wave, .greenCoins = level, .gems = 0};
    const SOCampaign& campaign = *SOCampaign::Instance();
    // GetMission reads the saved progress, so ask for a win's reward before that progress moves
    // on, or another mission's waves may count. A win on level 3 with 10 waves pays 50 diamonds.
    const int waves = campaign.AmountWave(level, campaign.GetMission(level));
    return {.diamonds = 10 * level + 2 * waves, .greenCoins = 5 * level + greenCoinBase, .gems = gemReward};
}

void SOBattleData::Describe(Fields& fields) {
    fields.Required("gridSize", gridSize);
    fields.Required("posInitClock", posInitClock);
    fields.Required("baseY", baseY);
    fields.Required("spaceSlot", spaceSlot);
    fields.Required("spacePerSlot", spacePerSlot);
    fields("timeToScale", timeToScale);
    fields("scaleUnit", scaleUnit);
    fields.Required("gemReward", gemReward);
    fields.Required("greenCoinBase", greenCoinBase);
}

void SOBattleData::Check(Checker& checker) const {
    const auto [x, y] = std::pair(posInitClock.x, posInitClock.y);
    checker.Require(x >= 0 && x < gridSize.x && y >= 0 && y < gridSize.y, "posInitClock", "lies outside the board");
    checker.Require(spaceSlot > 0, "spaceSlot", "must be above 0");
    checker.Require(scaleUnit > 0, "scaleUnit", "must be above 0");
}

}  // namespace tuskwatch
