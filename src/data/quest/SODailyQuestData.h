#pragma once

#include <vector>

#include "core/singleton/ScriptableObjectSingleton.h"
#include "data/quest/SOBaseDailyQuest.h"

namespace tuskwatch {

/// The lists of daily and weekly quests.
class SODailyQuestData : public ScriptableObjectSingleton<SODailyQuestData> {
public:
    using Quests = std::vector<SOBaseDailyQuest*>;

    Quests dailyQuests;
    Quests weeklyQuests;

    /// After every claim.
    static Signal<>& OnUpdateDailyQuest();

    /// Called at every start. Only the first start of a period resets a quest, and only if it loads its record.
    void LoadProgress() const;

    int CountQuest(bool isWeeklyQuest) const;
    /// Those to claim, those under way, then the claimed ones.
    Quests GetSortedDailyQuests() const;
    Quests GetSortedWeeklyQuests() const;

    bool IsHaveRewardDaily() const;
    bool IsHaveRewardWeekly() const;
    bool IsHaveReward() const { return IsHaveRewardDaily() || IsHaveRewardWeekly(); }
    bool HaveQuestCompleted() const { return IsHaveReward(); }
    /// Some daily quest of the ads kind can be claimed.
    bool IsHaveRewardWithoutAds() const;

    /// Quests count only between these two.
    void RegisterHandler() const;
    void UnRegisterHandler() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    Quests AllQuests() const;
};

}  // namespace tuskwatch
