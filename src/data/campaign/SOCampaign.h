#pragma once

#include <vector>

#include "core/singleton/ScriptableObjectSingleton.h"
#include "data/campaign/WaveData.h"

namespace tuskwatch {

struct MissionWaveInfo {
    int mission = 0;  ///< a label: the place in the list is what counts
    int wave = 0;     ///< how many waves the mission has

    void Describe(Fields& fields);
};

/// The missions of one map.
struct ChapterInfo {
    int chapterId = 0;                              ///< a label
    std::vector<MissionWaveInfo> missionWaveInfos;  ///< by mission

    void Describe(Fields& fields);
};

/// The endless row of maps, their missions and the waves. All missions but the tutorial share one list of waves.
class SOCampaign : public ScriptableObjectSingleton<SOCampaign> {
public:
    std::vector<int> perLoopThemeEnemy;     ///< the last mission index of map 0, and of every later map
    std::vector<ChapterInfo> chapterInfos;  ///< by map; the last serves every later map
    std::vector<WaveData> campaignWaves;
    std::vector<WaveData> campaignWavesTutorial;

    /// The last mission index of that map.
    int GetPerLoopThemeEnemy(int level) const { return perLoopThemeEnemy.at(level == 0 ? 0 : 1); }
    /// A mission's place in the whole campaign; 0 is the tutorial.
    int Position(int level, int mission) const { return level + level * GetPerLoopThemeEnemy(level) + mission; }
    /// The mission to play on that map: a finished map replays its last.
    int GetMission(int currentMap) const;
    int AmountWave(int level, int mission) const;

    /// From the tutorial's list while the saved position is 0. Null when there is no such wave.
    const WaveData* GetWaveData(int wave) const;
    const std::vector<EnemySpawnInfo>* GetEnemySpawnsForWave(int wave) const;
    int GetTotalEnemiesInWave(int wave) const;
    /// What the shares leave over goes to the first entry.
    static int GetRandomIdEnemyByWave(const RateEnemyByWave& rateEnemy);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    void CheckMissions(Checker& checker) const;
    void CheckWaves(Checker& checker, const std::vector<WaveData>& waves, std::string_view field) const;
};

}  // namespace tuskwatch
