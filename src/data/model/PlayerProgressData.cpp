/*
 * Moves the player through maps and missions, with the campaign giving each map's last mission,
 * and saves after each advance.
 */
#include "data/model/PlayerProgressData.h"

#include "data/campaign/SOCampaign.h"

namespace tuskwatch {

int PlayerProgressData::CurrentAmount() const {
    return SOCampaign::Instance()->Position(CurrentLevel, CurrentMission);
}

void PlayerProgressData::MissionUp(int levelPlay) {
    if (levelPlay < CurrentLevel) return;
    // The limit is the last mission index, not a count: with a limit of 5, a win at mission 5
    // makes 6 > 5 and leads to mission 0 of the next map.
    if (++CurrentMission > SOCampaign::Instance()->GetPerLoopThemeEnemy(levelPlay)) {
        ++CurrentLevel;
        CurrentMission = 0;
    }
    Save();
}

void PlayerProgressData::LevelUp(int levelPlay) {
    if (levelPlay < CurrentLevel) return;
    ++CurrentLevel;
    Save();
}

void PlayerProgressData::InitHasKey() {
    // Without a campaign there is no limit to apply, and the stored mission stays as it is.
    if (const SOCampaign* campaign = SOCampaign::Instance()) {
        CurrentMission = std::min(CurrentMission, campaign->GetPerLoopThemeEnemy(CurrentLevel));
    }
}

void PlayerProgressData::Serialize(RecordFields& fields) {
    fields("CurrentLevel", CurrentLevel);
    fields("CurrentMission", CurrentMission);
}

}  // namespace tuskwatch
