#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/model/PlayerCurrencyType.h"
#include "data/quest/PlayerQuestProgress.h"
#include "engine/flow/Signal.h"
#include "engine/scene/DataAsset.h"

namespace tuskwatch {

TUSKWATCH_ENUM(QuestType, NormalQuest, AdsQuest);
TUSKWATCH_ENUM(RewardType, Currency);
TUSKWATCH_ENUM(DoingQuestType, GoBattle);
/// In the order that quests are listed.
TUSKWATCH_ENUM(StatusQuest, CanClaim, Doing, Claimed);

/// Base of a daily or weekly quest: a count to reach and a reward. A subclass does the counting.
class SOBaseDailyQuest : public DataAsset {
public:
    int questId = 0;  ///< the key of its saved progress
    bool isWeeklyQuest = false;
    QuestType questType = QuestType::NormalQuest;
    DoingQuestType doingQuestType = DoingQuestType::GoBattle;
    int valueToComplete = 0;
    RewardType rewardType = RewardType::Currency;
    PlayerCurrencyType playerCurrency = PlayerCurrencyType::Gem;
    int rewardCount = 0;

    static Signal<SOBaseDailyQuest&>& OnQuestComplete();

    bool IsRewardCurrency() const { return rewardType == RewardType::Currency; }
    bool IsAdsQuest() const { return questType == QuestType::AdsQuest; }

    /// Loaded on first use.
    virtual PlayerQuestProgress& GetPlayerQuestProgress() const;
    int CurrentProgress() const { return GetPlayerQuestProgress().currentProgress; }
    bool IsCollected() const { return GetPlayerQuestProgress().isCollected; }
    bool IsCanGetReward() const { return !IsCollected() && CurrentProgress() >= valueToComplete; }
    StatusQuest CurrentStatusQuest() const;

    virtual void AddProgress(int value);
    virtual void CompleteQuest();
    /// An ads quest pays only after a rewarded video has been watched.
    void Claim(std::function<void()> actionWhenDone = {});
    /// Pays if the count is reached, and marks the quest collected either way.
    virtual void ClaimRewardCurrency(const std::function<void()>& actionWhenDone);
    /// Neither of these two is saved.
    void MakeDoneQuest();
    void ResetQuest();

    virtual void RegisterHandler() = 0;
    virtual void UnRegisterHandler() = 0;
    virtual std::string QuestDescription() const = 0;
    std::string QuestDescriptionCompleted() const { return QuestDescription(); }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    mutable std::optional<PlayerQuestProgress> _cachePlayerQuestProgress;
};

}  // namespace tuskwatch
