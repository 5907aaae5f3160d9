/*
 * Answers which mission a map plays, how many waves it has and which enemies a wave brings, from
 * the authored lists and the saved progress. A map past the end of chapterInfos uses the last
 * chapter, while waves are looked up by number in one of two lists. Check goes through the
 * missions with the same lookups that the queries use, so a change to one of them changes what
 * counts as valid data.
 */
#include "data/campaign/SOCampaign.h"

#include "data/model/PlayerModel.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

const WaveData* FindWave(const std::vector<WaveData>& waves, int wave) {
    // Matches the wave's number, not its place, so the list may be in any order. Of two entries
    // with one number, the first is found.
    const auto found = std::ranges::find(waves, wave, &WaveData::waveIndex);
    return found == waves.end() ? nullptr : &*found;
}

}  // namespace

void MissionWaveInfo::Describe(Fields& fields) {
    fields("mission", mission);
    fields.Required("wave", wave);
}

void ChapterInfo::Describe(Fields& fields) {
    fields("chapterId", chapterId);
    fields("missionWaveInfos", missionWaveInfos);
}

int SOCampaign::GetMission(int currentMap) const {
    const PlayerProgressData& progress = PlayerModel::ProgressData();
    if (currentMap < progress.CurrentLevel) return GetPerLoopThemeEnemy(currentMap);
    // With saved progress at level 2, mission 1, map 1 gives its last mission, map 2 gives 1 and
    // map 3 gives 0.
    return currentMap == progress.CurrentLevel ? progress.CurrentMission : 0;
}

int SOCampaign::AmountWave(int level, int mission) const {
    // With three chapters, level 7 reads chapter 2. An empty list makes the index -1, and the
    // lookup below throws, as it does for a mission that is not listed.
    const int chapter = std::min(level, static_cast<int>(chapterInfos.size()) - 1);
    return chapterInfos.at(chapter).missionWaveInfos.at(mission).wave;
}

const WaveData* SOCampaign::GetWaveData(int wave) const {
    return FindWave(PlayerModel::ProgressData().CurrentAmount() == 0 ? campaignWavesTutorial : campaignWaves, wave);
}

const std::vector<EnemySpawnInfo>* SOCampaign::GetEnemySpawnsForWave(int wave) const {
    const WaveData* data = GetWaveData(wave);
    return data ? &data->enemySpawns : nullptr;
}

int SOCampaign::GetTotalEnemiesInWave(int wave) const {
    const WaveData* data = GetWaveData(wave);
    return data ? data->TotalAmountEnemy() : 0;
}

int SOCampaign::GetRandomIdEnemyByWave(const RateEnemyByWave& rateEnemy) {
    // One draw is held against the running sum of the rates. With rates 0.5 and 0.3, a draw of 0.4
    // picks the first entry and 0.7 the second; 0.9 lies past the sum of 0.8 and falls back to the
    // first.
    const float drawn = Random::Shared().Unit();
    float sum = 0;
    for (const RateEnemy& share : rateEnemy.rateEnemies) {
        sum += share.rate;
        if (drawn < sum) return share.idEnemy;
    }
    // An empty list throws here.
    return rateEnemy.rateEnemies.at(0).idEnemy;
}

void SOCampaign::Describe(Fields& fields) {
    fields("perLoopThemeEnemy", perLoopThemeEnemy);
    fields("chapterInfos", chapterInfos);
    fields("campaignWaves", campaignWaves);
    fields("campaignWavesTutorial", campaignWavesTutorial);
}

void SOCampaign::Check(Checker& checker) const {
    CheckMissions(checker);
    CheckWaves(checker, campaignWaves, "campaignWaves");
    CheckWaves(checker, campaignWavesTutorial, "campaignWavesTutorial");
}

void SOCampaign::CheckMissions(Checker& checker) const {
    const bool counted = perLoopThemeEnemy.size() == 2 && std::ranges::min(perLoopThemeEnemy) >= 0;
    // The checks below index both lists, so they run only once the lists are known to be usable.
    if (!checker.Require(counted, "perLoopThemeEnemy", "needs two numbers, neither below 0")) return;
    if (!checker.Require(!chapterInfos.empty(), "chapterInfos", "is empty")) return;

    // A lone chapter serves map 1 too, which may have more missions than map 0.
    const int chapters = static_cast<int>(chapterInfos.size());
    for (int map = 0; map < std::max(chapters, 2); ++map) {
        const int chapter = std::min(map, chapters - 1);
        const std::string field = fmt::format("chapterInfos[{}].missionWaveInfos", chapter);
        // The list holds last indices, so a value of 4 means 5 missions.
        const int missions = GetPerLoopThemeEnemy(map) + 1;
        const bool listed = std::ssize(chapterInfos[chapter].missionWaveInfos) >= missions;
        // Skips the map when missions are absent, as AmountWave would throw for them.
        if (!checker.Require(listed, field, fmt::format("needs {} missions", missions))) continue;

        for (int mission = 0; mission < missions; ++mission) {
            const std::vector<WaveData>& waves = Position(map, mission) == 0 ? campaignWavesTutorial : campaignWaves;
            // Counts the unbroken run of wave numbers from 1. With waves 1, 2 and 4 it stops at 2,
            // so a mission that asks for 3 waves is reported.
            int described = 0;
            while (FindWave(waves, described + 1)) ++described;
            const int amount = AmountWave(map, mission);
            checker.Require(amount >= 1 && amount <= described, fmt::format("{}[{}].wave", field, mission),
                            fmt::format("must be from 1 to {}, as wave {} has no data", described, described + 1));
        }
    }
}

void SOCampaign::CheckWaves(Checker& checker, const std::vector<WaveData>& waves, std::string_view field) const {
    for (size_t i = 0; i < waves.size(); ++i) {
        const std::string path = fmt::format("{}[{}]", field, i);
        // FindWave returns the first entry with a number, so an entry that gets back another
        // address is a duplicate: of two waves numbered 3, only the later one is reported.
        checker.Require(FindWave(waves, waves[i].waveIndex) == &waves[i], path + ".waveIndex", "is taken");
        waves[i].Check(checker, path);
    }
}

}  // namespace tuskwatch
