#include <set>

#include <gmock/gmock.h>

#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "data/stats/BaseStats.h"
#include "support/DataTest.h"

namespace tuskwatch {

namespace {

using enum GrowthPhaseType;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RulesTest : public DataTest {
protected:
    static StatGrowth Always(StatPhaseGrowth phase) { return {40, 100, phase, phase, phase}; }
    static SOUnitPlayerHexa& Rider() { return *SOPlayerData::Instance()->UnitInfos().at(PlayerUnitType::Rider); }
    static void StandAt(int level, int mission) {
        PlayerModel::ProgressData().CurrentLevel = level;
        PlayerModel::ProgressData().CurrentMission = mission;
    }
};

TEST_F(RulesTest, HeroGrowth) {
    const StatGrowth roots = Always({AddSqrt, 1, 0.1f});
    const StatGrowth midOnly{40, 100, {AddLevel}, {Multiply, 2}, {AddLevel}};
    const std::tuple<float, int, StatGrowth, float> rows[] = {
        {100, 1, roots, 110},
        {100, 2, roots, 125},
        {100, 3, roots, 142},
        {10.5f, 0, roots, 10.5f},
        {10.5f, -1, roots, 11},
        {10.5f, 1, Always({AddLevel}), 11},
        {50, 10, Always({Custom}), 600},
        {100, 4, Always({AddSqrt, 1, 2, false}), 113},
        {1, 40, midOnly, 1},
        {1, 41, midOnly, 2},
        {1, 101, midOnly, 0x1p60f},
    };
    for (const auto& [base, level, growth, expected] : rows) {
        EXPECT_EQ(UnitPlayerInfo::CalculateStat(base, level, growth), expected) << base << " at level " << level;
    }
}

TEST_F(RulesTest, AnUpgradeRaisesStatsPriceAndTierAndIsSaved) {
    Override("data/heroes/Rider", R"("unitPlayerInfo": {"playerThemeUnitType": "Tow"})");
    const int levelsPerTier = SOPlayerData::Instance()->levelPerUpgrade;
    const float total = SOPlayerData::Instance()->TotalDmgNormal();
    const float first = Rider().CurrentAtk();
    const float promised = Rider().GetAtkNextLevel();
    Rider().UpgradeLevel();
    EXPECT_GT(promised, first);
    EXPECT_EQ(Rider().unitPlayerInfo.GetBaseStat()[1].initValue, promised);
    EXPECT_EQ(Rider().CostUpgrade(), Rider().unitPlayerInfo.GetCost(1));
    EXPECT_EQ(SOPlayerData::Instance()->TotalDmgNormal(), total + promised - first);

    Restart();
    EXPECT_EQ(LocalStorageUtils::GetInt("normal_up_Rider_Tow"), 1);
    for (const auto& [level, now, next] :
         {std::tuple{levelsPerTier - 1, 0, 1}, {levelsPerTier, 1, 2}, {9 * levelsPerTier, 2, 2}}) {
        while (Rider().CurrentLevel() < level) Rider().UpgradeLevel();
        EXPECT_EQ(Rider().CurrentIcon(), Rider().iconOnHeroScreen[now]);
        EXPECT_EQ(Rider().CurrentNextIcon(), Rider().iconOnHeroScreen[next]);
    }
}

TEST_F(RulesTest, AHeroUnlocksAtItsPositionOrAnyLaterOneAndStaysUnlocked) {
    Override("data/heroes/Rider", R"("unitPlayerInfo": {"levelUnlock": 1, "missionUnlock": 2})");
    for (const auto& [level, mission, unlocked] :
         {std::tuple{0, 4, false}, {1, 1, false}, {2, 0, true}, {0, 0, true}}) {
        Restart();
        StandAt(level, mission);
        EXPECT_EQ(Rider().IsUnlock(), unlocked) << level << ", " << mission;
    }
}

TEST_F(RulesTest, EnemiesScaleWithTheMapAndEaseAfterLosses) {
    Override("data/Enemies",
             R"("statsByLevelPlayer": [1, 1.2, 1.5], "valuePerStatsByLevelPlayer": 0.5, "maxReduceLevelWhenLose": 3)");
    const SOEnemyData& enemies = *SOEnemyData::Instance();
    for (const auto& [map, multiplier] : {std::pair{2, 1.5f}, {3, 1.5f}, {5, 2.5f}}) {
        battle.map = map;
        EXPECT_EQ(UnitEnemy::CalculateStat(1, 5, Always({Custom})), multiplier);
        EXPECT_EQ(&enemies.CurrentSoEnemyUnitInfo(), enemies.soEnemyInfos[map % 3]);
    }

    UnitEnemy enemy = *enemies.UnitInfos().at(0);
    for (const auto& [level, losses, effective] : {std::tuple{4, 0, 4}, {4, 2, 2}, {4, 6, 1}, {1, 4, 0}}) {
        battle.losses = losses;
        BaseStats stats;
        stats.Init(enemy.GetBaseStat(level));
        EXPECT_EQ(stats[CharacterStatType::Hp].currentValue, enemy.GetHp(effective));
        EXPECT_EQ(stats[CharacterStatType::Atk].currentValue, enemy.GetAtk(effective));
    }

    enemy.minGoldDrop = 3;
    enemy.maxGoldDrop = 5;
    std::set<int> drops;
    for (int i = 0; i < 100; ++i) drops.insert(enemy.GoldDrop());
    EXPECT_THAT(drops, ElementsAre(3, 4, 5));
}

TEST_F(RulesTest, WinsAdvanceTheCampaignButReplaysDoNot) {
    Override("data/Campaign", R"("perLoopThemeEnemy": [2, 4])");
    EXPECT_EQ(SOCampaign::Instance()->GetWaveData(1), &SOCampaign::Instance()->campaignWavesTutorial[0]);
    EXPECT_EQ(LocalStorageUtils::GetString("PlayerProgressData"), R"({"CurrentLevel":0,"CurrentMission":0})");
    for (const int position : {1, 2, 5, 5}) {
        PlayerModel::ProgressData().MissionUp(0);
        Restart();
        EXPECT_EQ(PlayerModel::ProgressData().CurrentAmount(), position);
    }
    const SOCampaign& campaign = *SOCampaign::Instance();
    PlayerModel::ProgressData().MissionUp(1);
    EXPECT_THAT((std::array{campaign.GetMission(0), campaign.GetMission(1), campaign.GetMission(2)}),
                ElementsAre(2, 1, 0));
    EXPECT_EQ(campaign.GetWaveData(1), &campaign.campaignWaves[0]);
    EXPECT_EQ(campaign.GetTotalEnemiesInWave(99), 0);
}

TEST_F(RulesTest, RewardsLevelsAndDraws) {
    Override("data/Battle", R"("gemReward": 7, "greenCoinBase": 20)");
    Override("data/Campaign",
             R"("chapterInfos": [{"missionWaveInfos": [{"wave": 5}]}, {"missionWaveInfos": [{"wave": 4}]}])");
    const SOBattleData& data = *SOBattleData::Instance();
    EXPECT_EQ(data.GetRewardBattle(3, 2, false), (BattleReward{34, 3, 0}));
    EXPECT_EQ(data.GetRewardBattle(0, 0, true), (BattleReward{10, 20, 7}));
    EXPECT_EQ(data.GetRewardBattle(6, 0, true), (BattleReward{68, 50, 7}));

    battle.map = 2;
    battle.wave = 3;
    std::vector<int> levels;
    for (const auto type : ValuesOf<RecipeScaleEnemyType>()) levels.push_back(RecipeScaleEnemy{type, 10}.LevelEnemy());
    EXPECT_THAT(levels, ElementsAre(2, 5, 12, 10));

    int seconds = 0;
    for (int i = 0; i < 2000; ++i) seconds += SOCampaign::GetRandomIdEnemyByWave({{{0, 0.5f}, {1, 0.3f}}});
    EXPECT_NEAR(seconds, 600, 70);
}

TEST_F(RulesTest, ShippedCurvesKeepRisingAndStayShowableFarIntoTheGame) {
    for (const SOUnitPlayerHexa* hero : SOPlayerData::Instance()->unitInfos) {
        const UnitPlayerInfo& info = hero->unitPlayerInfo;
        for (const auto value : {&UnitPlayerInfo::GetHp, &UnitPlayerInfo::GetAtk, &UnitPlayerInfo::GetCost}) {
            EXPECT_GT((info.*value)(300), (info.*value)(299));
            EXPECT_LT((info.*value)(300), 1e7f);
        }
    }
    battle.map = 100;
    for (const auto& [id, enemy] : SOEnemyData::Instance()->UnitInfos()) EXPECT_LT(enemy->GetHp(110), 1e7f);
}

TEST_F(RulesTest, DataThatWouldBreakTheGameFailsThePackNamingFileAndField) {
    const std::array<std::string, 3> rows[] = {
        {"data/Player", R"("unitInfos": ["data/heroes/Melee", "data/heroes/Melee"])", "unitInfos"},
        {"data/Player", R"("clockItems": ["data/clocks/Big"])", "clockItems"},
        {"data/heroes/Melee", R"("levelUpSpawnRate": [1, 2, 3])", "levelUpSpawnRate"},
        {"data/heroes/Melee", R"("unitPlayerInfo": {"baseStatInfo": {"Range": null}})", "baseStatInfo"},
        {"data/Campaign", R"("perLoopThemeEnemy": [4, 9])", "missionWaveInfos"},
        {"data/Campaign", R"("campaignWavesTutorial": [])", "missionWaveInfos[0].wave"},
        {"data/Campaign", R"("campaignWaves": [{"waveIndex": 1}])", "campaignWaves[0].enemySpawns"},
        {"data/Campaign",
         R"("campaignWaves": [{"waveIndex": 1, "rateEnemyByWave": {"rateEnemies": [{"idEnemy": 9, "rate": 1}]}}])",
         "rateEnemies"},
        {"data/Shape", R"("rarityColors": [])", "rarityColors"},
        {"data/Singleton/AddressableDataHolder",
         R"("dataReferenceInfos": [{"typeName": "SOShape", "dataRef": "data/Shape"}])", "dataReferenceInfos"},
    };
    for (const auto& [key, members, field] : rows) {
        content->files.clear();
        Override(key, members);
        EXPECT_THAT(Content::Get().CheckAll(), Contains(AllOf(HasSubstr(key + ".json"), HasSubstr(field))));
    }
    for (const char* key : {"data/growth/HeroScale", "data/growth/EnemyScale"}) {
        content->files.clear();
        Override(key, R"("growthConfigs": [])");
        EXPECT_THAT(Content::Get().CheckAll(), Contains(HasSubstr("has no growth")));
    }
}

}  // namespace

}  // namespace tuskwatch
