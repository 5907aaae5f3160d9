/*
 * Checks the two judges of a long run: FaultInStep, which compares the ledgers before and after a
 * step, and GrowthIn, which looks through the counts taken after each battle. Both give a text
 * that names the fault, or nothing. The ledger tests start from the saved ledger, change a copy of
 * it and look for a part of that text. Prices and rewards come from the game's own data, so the
 * tests follow its tuning, and assertions first make sure that the data can tell the cases apart.
 */
#include "lab/Ledger.h"

#include <functional>

#include <gmock/gmock.h>

#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "data/quest/SODailyQuestData.h"
#include "lab/Census.h"
#include "support/DataTest.h"

namespace tuskwatch {
namespace {

using ::testing::HasSubstr;

class LedgerTest : public DataTest {
protected:
    static const UnitPlayerInfo& Hero() { return SOPlayerData::Instance()->unitInfos.front()->unitPlayerInfo; }
    /// A hero that the campaign unlocks only after the first mission.
    static const UnitPlayerInfo& LaterHero() {
        for (const SOUnitPlayerHexa* hero : SOPlayerData::Instance()->unitInfos) {
            const UnitPlayerInfo& info = hero->unitPlayerInfo;
            // Positions 0 and 1 are passed over, so that unlocking this hero on the first mission
            // counts as early and has a price.
            if (SOCampaign::Instance()->Position(info.levelUnlock, info.missionUnlock) > 1) return info;
        }
        // There is no reference to give back without such a hero, so a change of the data stops
        // the test here with its reason.
        throw std::logic_error("Every hero comes with the first mission.");
    }
};

TEST_F(LedgerTest, EachPriceGoesWithWhatItBoughtAndEachWinWithItsReward) {
    const Ledger start = *Ledger::Saved();
    ASSERT_EQ(start.currencies.size(), 4u);
    const BattleReward reward = SOBattleData::Instance()->GetRewardBattle(start.campaign, 0, true);
    // With no gems in the reward, the row of a win without its gems would be the same as that of a
    // proper win.
    ASSERT_GT(reward.gems, 0);
    const std::string level = Hero().KeyUpgrade();
    constexpr int kLevel = 3;
    // The price of going from level 3 to 4: the ledger before the step holds level 3, and the step
    // adds one.
    const float upgrade = Hero().GetCost(kLevel);
    const std::string unlock = LaterHero().KeyUnlock();
    const float unlocking = LaterHero().BaseCostUnlock();
    const int waves = SOCampaign::Instance()->AmountWave(start.map, start.Mission());
    ASSERT_GT(waves, 1);
    // A lost battle pays by the waves cleared. With 5 waves, say, a loss can follow at most 4
    // cleared ones, so the reward for 5 is one that no loss explains.
    const auto lost = [&](int cleared) {
        return SOBattleData::Instance()->GetRewardBattle(start.campaign, cleared, false);
    };

    using Step = std::function<void(Ledger&)>;
    // A negative amount is income: paying -25 gold adds 25. The step keeps copies of its currency
    // and amount, as it is run long after this call has returned.
    const auto pay = [](std::string currency, double amount) {
        return [=](Ledger& ledger) { ledger.currencies[currency] -= amount; };
    };
    // Runs the first step, then the second, on the same ledger. Both are copied in, because the
    // rows nest calls whose results are temporary.
    const auto both = [](Step first, Step second) { return [=](Ledger& ledger) { first(ledger), second(ledger); }; };
    const Step upgraded = [&](Ledger& ledger) { ++ledger.heroLevels[level]; };
    const Step unlocked = [&](Ledger& ledger) { ledger.heroUnlocks[unlock] = true; };
    const Step won = [&](Ledger& ledger) { ++ledger.campaign; };
    const SOBaseDailyQuest& quest = *SODailyQuestData::Instance()->dailyQuests.front();
    const std::string paid = NameOf(quest.playerCurrency);
    // Were the reward 0, claiming it once and claiming it twice would leave the same ledger.
    ASSERT_GT(quest.rewardCount, 0);
    const Step claimed = [&](Ledger& ledger) { ledger.quests[quest.questId].collected = true; };
    // Each row is a name, a step and a part of the fault that the step must bring, or null where
    // everything is accounted for. The faulty rows are mostly a proper step with one thing
    // altered: three gems go for 25 gold, so two gems for the same gold are refused, and an
    // upgrade paid one diamond short is refused too.
    const std::tuple<const char*, Step, const char*> rows[] = {
        {"an upgrade", both(upgraded, pay("DiamondCoin", upgrade)), nullptr},
        {"an early unlock", both(unlocked, pay("DiamondCoin", unlocking)), nullptr},
        {"gold for gems", both(pay("Gem", 3), pay("GoldCoin", -25)), nullptr},
        {"a win",
         both(both(won, pay("GreenCoin", -reward.greenCoins)),
              both(pay("DiamondCoin", -reward.diamonds), pay("Gem", -reward.gems))),
         nullptr},
        {"a loss's reward", pay("DiamondCoin", -lost(waves - 1).diamonds), nullptr},
        {"a loss paid for more waves than the mission has", pay("DiamondCoin", -lost(waves).diamonds), "from nowhere"},
        {"a quest's reward", both(claimed, pay(paid, -quest.rewardCount)), nullptr},
        {"a quest's reward twice", both(claimed, pay(paid, -2 * quest.rewardCount)), "from nowhere"},
        {"diamonds from nowhere", pay("DiamondCoin", -13), "from nowhere"},
        {"gems from nowhere", pay("Gem", -1), "from nowhere"},
        {"an upgrade without its price", upgraded, "took"},
        {"an unlock without its price", unlocked, "took"},
        {"a price without its upgrade", pay("DiamondCoin", upgrade), "for nothing"},
        {"too low a price", both(upgraded, pay("DiamondCoin", upgrade - 1)), "took"},
        {"gems for nothing", pay("Gem", 3), "gems went for"},
        {"too few gems", both(pay("Gem", 2), pay("GoldCoin", -25)), "gems went for"},
        {"a win without its reward", won, "was won"},
        {"a win without its gems",
         both(both(won, pay("GreenCoin", -reward.greenCoins)), pay("DiamondCoin", -reward.diamonds)), "was won"},
        {"a win paid twice",
         both(both(won, pay("GreenCoin", -reward.greenCoins)),
              both(pay("DiamondCoin", -2 * reward.diamonds), pay("Gem", -reward.gems))),
         "was won"},
        {"a debt", pay("Gem", 100001), "below zero"},
        {"a lost level", [&](Ledger& ledger) { --ledger.heroLevels[level]; }, "went down"},
        {"a campaign gone back", [](Ledger& ledger) { --ledger.campaign; }, "went back"},
    };
    for (const auto& [name, step, fault] : rows) {
        Ledger before = start;
        // Enough for every price in the table, so that a balance below zero comes from the debt
        // alone: 100000 gems less 100001 leaves -1.
        before.currencies["DiamondCoin"] = before.currencies["Gem"] = 100000;
        before.heroLevels[level] = kLevel;
        // Progress is full and the reward not yet collected, which is the state from which a quest
        // can be claimed.
        before.quests[quest.questId] = {quest.valueToComplete, false};
        // The step then goes from 1 to 0, a position that exists, and the fault is about the
        // direction alone.
        if (std::string(name) == "a campaign gone back") before.campaign = 1;
        Ledger after = before;
        step(after);
        const std::optional<std::string> found = FaultInStep(before, after);
        if (!fault) {
            EXPECT_EQ(found, std::nullopt) << name;
        } else {
            // When no fault is found, the empty text holds none of the expected words, so a missed
            // fault fails here.
            EXPECT_THAT(found.value_or(""), HasSubstr(fault)) << name;
        }
    }
    // The rows worked on copies, so this is still the saved ledger, and it must come back equal
    // from its written form.
    EXPECT_EQ(Ledger::FromValue(start.ToValue()), start);
}

/// The campaign unlocks a hero by itself once the map and the mission each reach the hero's, compared apart: on a later
/// map the hero of a late mission waits for that mission again, and until then it is bought.
TEST_F(LedgerTest, AnUnlockIsFreeExactlyWhereTheGameUnlocksTheHeroByItself) {
    const SOCampaign& campaign = *SOCampaign::Instance();
    const UnitPlayerInfo* hero = nullptr;
    for (const SOUnitPlayerHexa* each : SOPlayerData::Instance()->unitInfos) {
        const UnitPlayerInfo& info = each->unitPlayerInfo;
        // The first hero that fits is kept. Its mission must be above 1, so that the rows have an
        // earlier mission to stand on, and must exist on the next map, where the last row puts it.
        if (!hero && info.missionUnlock > 1 &&
            info.missionUnlock <= campaign.GetPerLoopThemeEnemy(info.levelUnlock + 1)) {
            hero = &info;
        }
    }
    ASSERT_TRUE(hero) << "no hero of a late mission that a later map also has";
    const int map = hero->levelUnlock;
    const int mission = hero->missionUnlock;
    // Say the hero's are map 1 and mission 5. At map 2, mission 4 the campaign is further on, yet
    // the mission is not reached: the hero is bought, and having it free is a fault. At map 1 or
    // 2, mission 5 it comes free, and a payment there is for nothing.
    const struct {
        int map;
        int mission;
        bool isPaid;
        const char* fault;
    } rows[] = {
        {map + 1, mission - 1, true, nullptr}, {map + 1, mission - 1, false, "took"},
        {map, mission - 1, false, "took"},     {map, mission, false, nullptr},
        {map, mission, true, "for nothing"},   {map + 1, mission, false, nullptr},
    };
    for (const auto& row : rows) {
        Ledger before = *Ledger::Saved();
        before.map = row.map;
        // Derived from the same row as the map, so that the two fields of the ledger agree.
        before.campaign = campaign.Position(row.map, row.mission);
        // Has to cover the hero's price, or the paid rows would end in a debt.
        before.currencies["DiamondCoin"] = 5000;
        before.heroUnlocks[hero->KeyUnlock()] = false;
        Ledger after = before;
        after.heroUnlocks[hero->KeyUnlock()] = true;
        if (row.isPaid) after.currencies["DiamondCoin"] -= hero->BaseCostUnlock();
        const std::optional<std::string> found = FaultInStep(before, after);
        const std::string name =
            fmt::format("map {}, mission {}, {}", row.map, row.mission, row.isPaid ? "paid" : "free");
        if (!row.fault) {
            EXPECT_EQ(found, std::nullopt) << name;
        } else {
            EXPECT_THAT(found.value_or(""), HasSubstr(row.fault)) << name;
        }
    }
}

TEST_F(LedgerTest, AWinOnAMapLeftBehindPaysWithoutMovingTheCampaign) {
    const SOCampaign& campaign = *SOCampaign::Instance();
    const int replayed = campaign.Position(0, campaign.GetPerLoopThemeEnemy(0));
    const BattleReward reward = SOBattleData::Instance()->GetRewardBattle(replayed, 0, true);
    // Takes the ledger by value: the caller's stays as the one before the step, and the paid copy
    // is the one after. The campaign is left as it was.
    const auto paid = [&](Ledger ledger) {
        ledger.currencies["DiamondCoin"] += reward.diamonds;
        ledger.currencies["Gem"] += reward.gems;
        ledger.currencies["GreenCoin"] += reward.greenCoins;
        return ledger;
    };
    Ledger onTheSecondMap = *Ledger::Saved();
    onTheSecondMap.map = 1;
    onTheSecondMap.campaign = campaign.Position(1, 0);
    EXPECT_EQ(FaultInStep(onTheSecondMap, paid(onTheSecondMap)), std::nullopt);
    const Ledger onTheFirstMap = *Ledger::Saved();
    // The same payment from the starting save has no earlier map to explain it.
    EXPECT_THAT(FaultInStep(onTheFirstMap, paid(onTheFirstMap)).value_or(""), HasSubstr("from nowhere"));
}

TEST(CensusTest, ALeakGrowsWithEveryBattleAndAPoolFillsUp) {
    // Makes the counts of ten battles, numbered from 0, and has them judged together.
    const auto row = [](const std::function<Census(size_t)>& after) {
        std::vector<Census> counts;
        for (size_t battle = 0; battle < 10; ++battle) counts.push_back(after(battle));
        return GrowthIn(counts);
    };
    // Rises ever more slowly: 400, 700, 800, 850, 880 and so on up to 940 after the tenth battle.
    const auto filling = [](size_t battle) { return size_t{1000} - 600 / (battle + 1); };
    // Steady growth is the fault, not a high or changing count. The wavering listeners go 200,
    // 205, 210 and back to 200, while the leaked ones gain 5 with every battle. The routine is
    // absent for seven battles and present in the last three, which is enough.
    const std::tuple<const char*, std::function<Census(size_t)>, const char*> rows[] = {
        {"a pool that fills", [&](size_t battle) { return Census{.objects = filling(battle), .heapKb = 900}; },
         nullptr},
        {"a wavering count", [](size_t battle) { return Census{.listeners = 200 + battle % 3 * 5}; }, nullptr},
        {"leaked objects", [](size_t battle) { return Census{.objects = 1000 + 30 * battle}; }, "objects grew"},
        {"leaked memory", [](size_t battle) { return Census{.heapKb = 9000 + 40 * battle}; }, "heap grew"},
        {"leaked listeners", [](size_t battle) { return Census{.listeners = 200 + 5 * battle}; }, "listeners went on"},
        {"a routine left running", [](size_t battle) { return Census{.routines = battle > 6}; }, "routines went on"},
    };
    for (const auto& [name, after, fault] : rows) {
        const std::optional<std::string> found = row(after);
        if (!fault) {
            EXPECT_EQ(found, std::nullopt) << name;
        } else {
            EXPECT_THAT(found.value_or(""), HasSubstr(fault)) << name;
        }
    }
}

}  // namespace
}  // namespace tuskwatch
