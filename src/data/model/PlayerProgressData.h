#pragma once

#include "data/model/BaseDataSave.h"

namespace tuskwatch {

/// How far the player has come in the campaign.
class PlayerProgressData : public BaseDataSave<PlayerProgressData> {
public:
    int CurrentLevel = 0;    ///< index of the map
    int CurrentMission = 0;  ///< index of the mission in that map

    /// The campaign position; 0 is the tutorial mission.
    int CurrentAmount() const;
    /// The step after a battle won on map `levelPlay`. Replaying an earlier map does not advance.
    void MissionUp(int levelPlay);
    /// On to the next map, at the same mission index.
    void LevelUp(int levelPlay);

    /// A stored mission past its map's last is held at the last.
    void InitHasKey() override;

    void Serialize(RecordFields& fields);
};

}  // namespace tuskwatch
