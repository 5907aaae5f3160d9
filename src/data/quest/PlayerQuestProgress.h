#pragma once

#include "data/model/BaseDataSave.h"

namespace tuskwatch {

/// The saved state of one quest.
class PlayerQuestProgress : public BaseDataSave<PlayerQuestProgress> {
public:
    int questId = 0;
    int currentProgress = 0;
    bool isWeeklyQuest = false;
    bool isCompleted = false;
    bool isCollected = false;  ///< the reward has been claimed

    std::string Key() const override;
    /// Starts afresh at the first start of a new day, or week.
    void InitHasKey() override;
    void Serialize(RecordFields& fields);
};

}  // namespace tuskwatch
