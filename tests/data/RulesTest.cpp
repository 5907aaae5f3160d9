/*
 * Checks the arithmetic and lookups behind heroes, enemies, campaign, rewards and items, and
 * finally the validation of the data files themselves. A test that needs special data calls
 * Override before it first asks for the affected instance, then compares results with fixed
 * numbers or with the loaded records. Restart separates what is saved from what is only in memory.
 * Progress is shared through PlayerModel, while battle supplies the map, wave and losses that some
 * formulas read.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/items/SOShape.h"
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
    // The same phase fills all three level ranges, so the limits 40 and 100 have no influence on
    // the result.
    static StatGrowth Always(StatPhaseGrowth phase) { return {40, 100, phase, phase, phase}; }
    // Looked up anew at each call, so it also works after a Restart.
    static SOUnitPlayerHexa& Rider() { return *SOPlayerData::Instance()->UnitInfos().at(PlayerUnitType::Rider); }
    // Writes the position directly and so skips the rules of LevelUp and MissionUp.
    static void StandAt(int level, int mission) {
        PlayerModel::ProgressData().CurrentLevel = level;
        PlayerModel::ProgressData().CurrentMission = mission;
    }
};

TEST_F(RulesTest, HeroGrowth) {
    // The expected values fit an added 0.1 * base * sqrt(n) for each level n, rounded up at the
    // end: 100 + 10 + 14.14 = 124.14 gives 125, and another 17.32 makes 141.46, which gives 142.
    // With the last argument false the step is absolute: 100 + 2 * (1 + 1.41 + 1.73 + 2) = 112.29
    // gives 113. Level 0 returns the base unrounded.
    const StatGrowth roots = Always({AddSqrt, 1, 0.1f});
    // Only the middle phase changes anything, which pins down its limits. Level 40 still gives 1
    // and level 41 is the first to double. Level 101 gives 2 to the power of 60, one doubling for
    // each level from 41 to 100.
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
    // The theme set here becomes the last part of the key under which the level is saved.
    Override("data/heroes/Rider", R"("unitPlayerInfo": {"playerThemeUnitType": "Tow"})");
    const int levelsPerTier = SOPlayerData::Instance()->levelPerUpgrade;
    const float total = SOPlayerData::Instance()->TotalDmgNormal();
    const float first = Rider().CurrentAtk();
    // Taken before the upgrade, so that the value announced to the player can be compared with the
    // one that is really reached.
    const float promised = Rider().GetAtkNextLevel();
    Rider().UpgradeLevel();
    EXPECT_GT(promised, first);
    EXPECT_EQ(Rider().unitPlayerInfo.GetBaseStat()[1].initValue, promised);
    EXPECT_EQ(Rider().CostUpgrade(), Rider().unitPlayerInfo.GetCost(1));
    // The total may grow only by what this one hero gained.
    EXPECT_EQ(SOPlayerData::Instance()->TotalDmgNormal(), total + promised - first);

    Restart();
    EXPECT_EQ(LocalStorageUtils::GetInt("normal_up_Rider_Tow"), 1);
    // Rows must go up in level, because the hero is only ever upgraded between them. The icon
    // index is the level divided by levelsPerTier and stops at 2, so at the top tier the current
    // and the next icon are the same.
    for (const auto& [level, now, next] :
         {std::tuple{levelsPerTier - 1, 0, 1}, {levelsPerTier, 1, 2}, {9 * levelsPerTier, 2, 2}}) {
        while (Rider().CurrentLevel() < level) Rider().UpgradeLevel();
        EXPECT_EQ(Rider().CurrentIcon(), Rider().iconOnHeroScreen[now]);
        EXPECT_EQ(Rider().CurrentNextIcon(), Rider().iconOnHeroScreen[next]);
    }
}

TEST_F(RulesTest, AHeroUnlocksAtItsMapAndItsMissionOrLaterOfEachAndStaysUnlocked) {
    Override("data/heroes/Rider", R"("unitPlayerInfo": {"levelUnlock": 1, "missionUnlock": 2})");
    // The rows share one save and their order matters. Map 2 with mission 1 stays locked, because
    // a later map does not make up for a missing mission. The last row is back at 0, 0 and is
    // unlocked only because the row before it reached both limits.
    for (const auto& [level, mission, unlocked] :
         {std::tuple{0, 4, false}, {1, 1, false}, {2, 0, false}, {2, 1, false}, {1, 2, true}, {0, 0, true}}) {
        // Restarting first means that an earlier unlock has to come from the save. The position is
        // set afterwards, since a restart loads progress again.
        Restart();
        StandAt(level, mission);
        EXPECT_EQ(Rider().IsUnlock(), unlocked) << level << ", " << mission;
    }
}

TEST_F(RulesTest, EnemiesScaleWithTheMapAndEaseAfterLosses) {
    Override("data/Enemies",
             R"("statsByLevelPlayer": [1, 1.2, 1.5], "valuePerStatsByLevelPlayer": 0.5, "maxReduceLevelWhenLose": 3)");
    const SOEnemyData& enemies = *SOEnemyData::Instance();
    // Maps 0 to 2 read the table; beyond it each further map adds 0.5 to the last entry. Map 3 is
    // still at 1.5, and map 5 gets 1.5 + 2 * 0.5 = 2.5.
    for (const auto& [map, multiplier] : {std::pair{2, 1.5f}, {3, 1.5f}, {5, 2.5f}}) {
        battle.map = map;
        // With a base of 1 the result is the multiplier itself.
        EXPECT_EQ(UnitEnemy::CalculateStat(1, 5, Always({Custom})), multiplier);
        EXPECT_EQ(&enemies.CurrentSoEnemyUnitInfo(), enemies.soEnemyInfos[map % 3]);
    }

    // A copy, so that the gold limits set further down do not change the shared enemy data.
    UnitEnemy enemy = *enemies.UnitInfos().at(0);
    // Each loss lowers the level by one, by 3 at most and not below 0. Six losses at level 4 give
    // 4 - 3 = 1, and four losses at level 1 give 0 rather than -2.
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
    // Both limits can be drawn. With three equally likely values, a hundred draws leave
    // practically no chance of missing one.
    for (int i = 0; i < 100; ++i) drops.insert(enemy.GoldDrop());
    EXPECT_THAT(drops, ElementsAre(3, 4, 5));
}

TEST_F(RulesTest, WinsAdvanceTheCampaignButReplaysDoNot) {
    Override("data/Campaign", R"("perLoopThemeEnemy": [2, 4])");
    EXPECT_EQ(SOCampaign::Instance()->GetWaveData(1), &SOCampaign::Instance()->campaignWavesTutorial[0]);
    EXPECT_EQ(LocalStorageUtils::GetString("PlayerProgressData"), R"({"CurrentLevel":0,"CurrentMission":0})");
    // Every position is read after a restart, so it comes from the save. The fourth win in a row
    // adds nothing and the position stays at 5.
    for (const int position : {1, 2, 5, 5}) {
        PlayerModel::ProgressData().MissionUp(0);
        Restart();
        EXPECT_EQ(PlayerModel::ProgressData().CurrentAmount(), position);
    }
    PlayerModel::ProgressData().LevelUp(0);
    EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 1);
    // A mission other than 0 shows that moving up a map leaves the mission count as it was.
    PlayerModel::ProgressData().CurrentMission = 3;
    PlayerModel::ProgressData().LevelUp(1);
    Restart();
    EXPECT_EQ(LocalStorageUtils::GetString("PlayerProgressData"), R"({"CurrentLevel":2,"CurrentMission":3})");
    StandAt(1, 0);
    const SOCampaign& campaign = *SOCampaign::Instance();
    PlayerModel::ProgressData().MissionUp(1);
    // A map already passed reports its 2 missions, the current one the single win just made, and a
    // later one 0.
    EXPECT_THAT((std::array{campaign.GetMission(0), campaign.GetMission(1), campaign.GetMission(2)}),
                ElementsAre(2, 1, 0));
    // The same wave number came from the tutorial list at the very start; with progress made it
    // comes from the regular list.
    EXPECT_EQ(campaign.GetWaveData(1), &campaign.campaignWaves[0]);
    // An unknown wave counts as empty instead of failing.
    EXPECT_EQ(campaign.GetTotalEnemiesInWave(99), 0);
}

TEST_F(RulesTest, RewardsLevelsAndDraws) {
    Override("data/Battle", R"("gemReward": 7, "greenCoinBase": 20)");
    Override("data/Campaign", R"("chapterInfos": [{"missionWaveInfos": [{"mission": 3, "wave": 5}]},
                                                   {"missionWaveInfos": [{"wave": 4}]}])");
    const SOBattleData& data = *SOBattleData::Instance();
    EXPECT_EQ(data.GetRewardBattle(3, 2, false), (BattleReward{34, 3, 0}));
    // With both numbers at 0 the green coins equal the configured base of 20. The 7 gems appear
    // only in the rows whose last argument is true.
    EXPECT_EQ(data.GetRewardBattle(0, 0, true), (BattleReward{10, 20, 7}));
    EXPECT_EQ(data.GetRewardBattle(6, 0, true), (BattleReward{68, 50, 7}));

    // Map 2, wave 3 and value 10 give distinct sums, so a mix-up between the scaling types would
    // show. The expected levels match 2, 2 + 3, 10 + 2 and 10.
    battle.map = 2;
    battle.wave = 3;
    std::vector<int> levels;
    for (const auto type : ValuesOf<RecipeScaleEnemyType>()) {
        levels.push_back(RecipeScaleEnemy{.recipeScaleEnemyType = type, .valueWithLevel = 10}.LevelEnemy());
    }
    EXPECT_THAT(levels, ElementsAre(2, 5, 12, 10));

    int seconds = 0;
    // Adding up the ids counts how often enemy 1 is drawn. Its rate of 0.3 is used as it stands,
    // 2000 * 0.3 = 600; scaled to the sum of 0.8 it would be 750. The tolerance of 70 is more than
    // three standard deviations.
    for (int i = 0; i < 2000; ++i) seconds += SOCampaign::GetRandomIdEnemyByWave({{{0, 0.5f}, {1, 0.3f}}});
    EXPECT_NEAR(seconds, 600, 70);
}

TEST_F(RulesTest, ThemesCastlesItemsAndStartingGoldFollowTheirIndices) {
    Override("data/Player", R"("baseBeginGold": 40, "baseBeginGoldTutorial": 15)");
    const SOPlayerData& player = *SOPlayerData::Instance();
    // The tutorial amount applies only while no mission has been won; mission 1 on the same map
    // already gets the regular 40.
    EXPECT_EQ(player.GetGoldBegin(), 15);
    StandAt(0, 1);
    EXPECT_EQ(player.GetGoldBegin(), 40);
    // The index wraps around the castles, so 3 lands on the second and 4 on the first again.
    EXPECT_EQ(player.PlayerBaseCastle(3), player.playerBaseCastles[1]);
    EXPECT_EQ(player.PlayerBaseCastle(4), player.playerBaseCastles[0]);

    const SOShape& shape = *SOShape::Instance();
    // The rows below rely on exactly three themes: map 4 gives 4 % 3 = 1, and maps 3 and 6 return
    // to 0.
    ASSERT_EQ(shape.spriteDataByThemes.size(), 3);
    for (const auto& [map, theme] : {std::pair{0, 0}, {3, 0}, {6, 0}, {4, 1}}) {
        // Comparing addresses proves that the record itself is returned and not a copy.
        EXPECT_EQ(&shape.GetSpriteDataByTheme(map), &shape.spriteDataByThemes[theme]) << map;
    }
    const SOEnemyData& enemies = *SOEnemyData::Instance();
    ASSERT_EQ(enemies.soEnemyInfos.size(), 3);
    EXPECT_EQ(&enemies.GetIconMap(4), &enemies.soEnemyInfos[1]->resBackGroup);
    EXPECT_EQ(enemies.GetNameMap(3), enemies.soEnemyInfos[0]->nameMap);

    const SOClockItem& clock = *player.clockItems[0];
    // A clock keeps one spawn rate whatever its level.
    for (int level = 0; level < 4; ++level) EXPECT_EQ(clock.SpawnRate(level), clock.spawnRate);
    EXPECT_EQ(clock.GetLabelName(), "Second Per Circle");
    EXPECT_EQ(player.unitInfos[0]->GetLabelName(), "Cooldown");
    EXPECT_EQ(player.skillHexas[0]->GetLabelName(), "Cooldown");
    std::vector<SkillType> hidden;
    // Covers each skill type, so a newly added one that hides its projectile has to be listed
    // below.
    for (const SkillType type : ValuesOf<SkillType>()) {
        SOSkillHexa skill;
        skill.skillType = type;
        if (skill.HideProjectile()) hidden.push_back(type);
    }
    EXPECT_THAT(hidden, ElementsAre(SkillType::LightningStrike, SkillType::SpeedUp));
}

TEST_F(RulesTest, HelpersForAuthoringAndDebugging) {
    using enum CharacterStatType;
    StatInfo info;
    std::vector<std::vector<CharacterStatType>> lists;
    // Both generators run on the same object, so the second must replace the list. If it appended,
    // the three weapon stats would follow the six from before.
    for (const auto generate : {&StatInfo::GenerateDefaultStats, &StatInfo::GenerateWeapon}) {
        (info.*generate)();
        lists.emplace_back();
        for (const BaseStat& stat : info.stats) {
            lists.back().push_back(stat.statType);
            EXPECT_EQ(stat.initValue + stat.currentValue, 0);
        }
    }
    EXPECT_THAT(lists, ElementsAre(ElementsAre(Hp, Atk, Range, AttackSpeed, MoveSpeed, Shield),
                                   ElementsAre(ProjectileSpeed, DmgHit, HitCount)));

    SOShape& shape = *SOShape::Instance();
    // Copied beforehand, because AddItem changes the list in place.
    const std::vector<SpriteDataByTheme> themes = shape.spriteDataByThemes;
    shape.AddItem();
    // One call appends a copy of the whole list, so the last theme before and the last one after
    // must agree.
    ASSERT_EQ(shape.spriteDataByThemes.size(), 2 * themes.size());
    EXPECT_EQ(shape.spriteDataByThemes.back().activeMulti, themes.back().activeMulti);

    const SOPlayerData& player = *SOPlayerData::Instance();
    EXPECT_EQ(player.GetClockItem(SkillType::Rage)->skillType, SkillType::Rage);
    // A skill without a clock is answered with null, so callers have to check.
    EXPECT_EQ(player.GetClockItem(SkillType::Mentor), nullptr);
    const SOCampaign& campaign = *SOCampaign::Instance();
    EXPECT_EQ(campaign.GetEnemySpawnsForWave(1), &campaign.campaignWavesTutorial[0].enemySpawns);
    // Here an unknown wave gives null, unlike the total of enemies, which is 0.
    EXPECT_EQ(campaign.GetEnemySpawnsForWave(99), nullptr);

    const SOEnemyUnitInfo& set = *SOEnemyData::Instance()->soEnemyInfos[0];
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(set.GetRandomUnitId());
    // Every unit of the set has to turn up within the 200 draws, and the check below rules out ids
    // from elsewhere.
    EXPECT_EQ(drawn.size(), set.unitEnemy.size());
    EXPECT_TRUE(std::ranges::all_of(drawn, [&](int id) { return set.UnitInfos().contains(id); }));
}

TEST_F(RulesTest, ShippedCurvesKeepRisingAndStayShowableFarIntoTheGame) {
    for (const SOUnitPlayerHexa* hero : SOPlayerData::Instance()->unitInfos) {
        const UnitPlayerInfo& info = hero->unitPlayerInfo;
        for (const auto value : {&UnitPlayerInfo::GetHp, &UnitPlayerInfo::GetAtk, &UnitPlayerInfo::GetCost}) {
            // A curve that has gone flat, or a step lost in the precision of a float, would make
            // two neighbouring levels equal.
            EXPECT_GT((info.*value)(300), (info.*value)(299));
            // A float holds whole numbers exactly up to 16777216, so below ten million a step of
            // one still counts.
            EXPECT_LT((info.*value)(300), 1e7f);
        }
    }
    // A far map adds its multiplier to the growth by level, which makes this the harder case for
    // enemies.
    battle.map = 100;
    for (const auto& [id, enemy] : SOEnemyData::Instance()->UnitInfos()) EXPECT_LT(enemy->GetHp(110), 1e7f);
}

TEST_F(RulesTest, DataThatWouldBreakTheGameFailsThePackNamingFileAndField) {
    // Builds a unitEnemy list in which every record has id 0 and a full set of stats. Two records
    // are therefore a duplicate id by themselves, and the text passed in adds what differs.
    const auto enemies = [](std::initializer_list<std::string_view> records) {
        std::string written;
        for (const std::string_view rest : records) {
            written += fmt::format(
                R"({}{{"id": 0, "baseStatInfo": {{"Hp": 5, "Atk": 1, "Range": 1, "AttackSpeed": 1, "MoveSpeed": 1}}, {}}})",
                written.empty() ? "" : ", ", rest);
        }
        return fmt::format(R"("unitEnemy": [{}])", written);
    };
    // A valid prefab list, so that a row using it fails only for the reason it is meant to show.
    const std::string_view ooze = R"("unitPrefabs": ["templates/battle/enemies/ooze"])";
    // The file that is changed, how, and the file and field that the fault must name.
    const std::array<std::string, 4> rows[] = {
        {"data/Player", R"("unitInfos": ["data/heroes/Melee", "data/heroes/Melee"])", "data/Player", "unitInfos"},
        {"data/Player", R"("clockItems": ["data/clocks/Big"])", "data/Player", "clockItems"},
        {"data/Player", R"("playerBaseCastles": ["templates/battle/castle"])", "data/Player", "playerBaseCastles"},
        {"data/Player", R"("levelPerUpgrade": 0)", "data/Player", "levelPerUpgrade"},
        {"data/growth/HeroScale", R"("growthConfigs": [])", "data/Player", "scaleConfig"},
        {"data/heroes/Range", R"("idItem": 10)", "data/heroes/Range", "idItem"},
        {"data/skills/Mud", R"("idItem": 1)", "data/skills/Mud", "idItem"},
        {"data/heroes/Melee", R"("levelUpSpawnRate": [1, 2, 3])", "data/heroes/Melee", "levelUpSpawnRate"},
        {"data/heroes/Melee", R"("unitPlayerInfo": {"baseStatInfo": {"Range": null}})", "data/heroes/Melee",
         "baseStatInfo"},
        {"data/heroes/Melee", R"("unitPlayerInfo": {"prefabUnits": []})", "data/heroes/Melee", "prefabUnits"},
        {"data/heroes/Melee", R"("iconOnHexagon": [])", "data/heroes/Melee", "iconOnHexagon"},
        {"data/heroes/Melee", R"("iconOnHeroScreen": [])", "data/heroes/Melee", "iconOnHeroScreen"},
        {"data/heroes/Melee", R"("animationDataAssets": [])", "data/heroes/Melee", "animationDataAssets"},
        {"data/Enemies", R"("soEnemyInfos": [])", "data/Enemies", "soEnemyInfos"},
        {"data/growth/EnemyScale", R"("growthConfigs": [])", "data/Enemies", "scaleConfig"},
        {"data/enemies/OozeMarch", enemies({ooze, ooze}), "data/enemies/OozeMarch", "unitEnemy[1].id"},
        {"data/enemies/OozeMarch", enemies({R"("unitPrefabs": [])"}), "data/enemies/OozeMarch",
         "unitEnemy[0].unitPrefabs"},
        {"data/enemies/OozeMarch",
         enemies({R"("minGoldDrop": 4, "maxGoldDrop": 3, "unitPrefabs": ["templates/battle/enemies/ooze"])"}),
         "data/enemies/OozeMarch", "unitEnemy[0].minGoldDrop"},
        {"data/Campaign", R"("perLoopThemeEnemy": [4, 9])", "data/Campaign", "missionWaveInfos"},
        {"data/Campaign", R"("perLoopThemeEnemy": [4])", "data/Campaign", "perLoopThemeEnemy"},
        {"data/Campaign", R"("chapterInfos": [])", "data/Campaign", "chapterInfos"},
        {"data/Campaign", R"("campaignWavesTutorial": [])", "data/Campaign", "missionWaveInfos[0].wave"},
        {"data/Campaign", R"("campaignWaves": [{"waveIndex": 1}])", "data/Campaign", "campaignWaves[0].enemySpawns"},
        {"data/Campaign", R"("campaignWaves": [{"waveIndex": 1, "enemySpawns": [{"amount": 0}]}])", "data/Campaign",
         "campaignWaves[0].enemySpawns[0].amount"},
        {"data/Campaign",
         R"("campaignWaves": [{"waveIndex": 1, "rateEnemyByWave": {"rateEnemies": [{"idEnemy": 9, "rate": 1}]}}])",
         "data/Campaign", "rateEnemies"},
        {"data/Campaign", R"("campaignWaves": [{"waveIndex": 1, "enemySpawns": [{"amount": 1}]}])", "data/Campaign",
         "campaignWaves[0].rateEnemyByWave.rateEnemies"},
        {"data/enemies/OozeMarch", enemies({ooze}), "data/Campaign", "].enemyType"},
        {"data/quests/daily_hunt", R"("questId": 1)", "data/Quests", "dailyQuests"},
        {"data/quests/daily_hunt", R"("isWeeklyQuest": true)", "data/Quests", "dailyQuests"},
        {"data/quests/daily_hunt", R"("valueToComplete": 0)", "data/quests/daily_hunt", "valueToComplete"},
        {"data/Shape", R"("rarityColors": [])", "data/Shape", "rarityColors"},
        {"data/Shape", R"("spriteDataByThemes": [])", "data/Shape", "spriteDataByThemes"},
        {"data/Shape", R"("mergeParticleSystems": ["templates/effects/merge_1"])", "data/Shape",
         "mergeParticleSystems"},
        {"data/Singleton/AddressableDataHolder",
         R"("dataReferenceInfos": [{"typeName": "SOShape", "dataRef": "data/Shape"}])",
         "data/Singleton/AddressableDataHolder", "dataReferenceInfos"},
    };
    // A fault can be reported against the file that uses the changed one: an empty
    // data/growth/HeroScale is named as scaleConfig of data/Player.
    for (const auto& [key, members, file, field] : rows) {
        // Removes the override of the previous row, so that its fault cannot satisfy or disturb
        // this one.
        content->files.clear();
        Override(key, members);
        // One single message has to name both file and field. Further messages are allowed, since
        // one change may break several rules.
        EXPECT_THAT(Content::Get().CheckAll(), Contains(AllOf(HasSubstr(file + ".json"), HasSubstr(field))))
            << key << " with " << members;
    }
}

}  // namespace

}  // namespace tuskwatch
