/*
 * Takes a quest from counting to reward. `AddProgress` saves the count and calls `CompleteQuest`,
 * which marks and announces the quest once the target is reached. `Claim` then pays, directly or
 * after a rewarded video, and marks it collected. The state lives in a `PlayerQuestProgress`
 * record that is loaded on first use and shared by all these steps.
 */
#include "data/quest/SOBaseDailyQuest.h"

#include "data/model/PlayerModel.h"
#include "data/quest/SODailyQuestData.h"
#include "engine/scene/Fields.h"
#include "services/ads/AdsManager.h"

namespace tuskwatch {

Signal<SOBaseDailyQuest&>& SOBaseDailyQuest::OnQuestComplete() {
    return Runtime::Local<Signal<SOBaseDailyQuest&>, struct OnQuestCompleteTag>();
}

PlayerQuestProgress& SOBaseDailyQuest::GetPlayerQuestProgress() const {
    if (!_cachePlayerQuestProgress) {
        // The record's key is built from `questId`, so the callback supplies the id along with the
        // period.
        _cachePlayerQuestProgress = PlayerQuestProgress::CreateWithInit([this](PlayerQuestProgress& progress) {
            progress.questId = questId;
            progress.isWeeklyQuest = isWeeklyQuest;
        });
    }
    return *_cachePlayerQuestProgress;
}

StatusQuest SOBaseDailyQuest::CurrentStatusQuest() const {
    // Collected is tested first, because a claimed quest still has its full count.
    if (IsCollected()) return StatusQuest::Claimed;
    return IsCanGetReward() ? StatusQuest::CanClaim : StatusQuest::Doing;
}

void SOBaseDailyQuest::AddProgress(int value) {
    PlayerQuestProgress& progress = GetPlayerQuestProgress();
    // A completed quest takes no more progress, so it is not announced again from here. With a
    // target of 3, steps of 2 and 2 end at 4, and a further step is ignored.
    if (progress.isCompleted) return;
    progress.currentProgress += value;
    progress.Save();
    CompleteQuest();
}

void SOBaseDailyQuest::CompleteQuest() {
    if (!IsCanGetReward()) return;
    // The flag is set and saved before the dispatch, so listeners see a completed quest.
    GetPlayerQuestProgress().isCompleted = true;
    GetPlayerQuestProgress().Save();
    OnQuestComplete().Dispatch(*this);
}

void SOBaseDailyQuest::Claim(std::function<void()> actionWhenDone) {
    if (IsAdsQuest()) {
        // The callback holds its own copy of `actionWhenDone`, as it may run after `Claim` has
        // returned. Without an earned reward nothing is paid or marked.
        AdsManager::Instance().ShowRewardedVideo([this, actionWhenDone](bool earned) {
            if (earned) ClaimRewardCurrency(actionWhenDone);
        });
    } else {
        ClaimRewardCurrency(actionWhenDone);
        UnRegisterHandler();
    }
}

void SOBaseDailyQuest::ClaimRewardCurrency(const std::function<void()>& actionWhenDone) {
    // This must come before `isCollected` is set, which makes `IsCanGetReward` false. A second
    // call therefore pays nothing, though it still runs the callback and the dispatch.
    if (IsCanGetReward()) {
        FloatVar& currency = PlayerModel::Currency(playerCurrency);
        currency.SetValue(currency.Value() + static_cast<float>(rewardCount));
    }
    GetPlayerQuestProgress().isCollected = true;
    GetPlayerQuestProgress().Save();
    // Calling an empty `std::function` would throw, and `Claim` passes one by default.
    if (actionWhenDone) actionWhenDone();
    SODailyQuestData::OnUpdateDailyQuest().Dispatch();
}

void SOBaseDailyQuest::MakeDoneQuest() {
    GetPlayerQuestProgress().currentProgress = valueToComplete;
    OnQuestComplete().Dispatch(*this);
}

void SOBaseDailyQuest::ResetQuest() {
    GetPlayerQuestProgress().currentProgress = 0;
    GetPlayerQuestProgress().isCollected = false;
}

void SOBaseDailyQuest::Describe(Fields& fields) {
    fields.Required("questId", questId);
    fields("isWeeklyQuest", isWeeklyQuest);
    fields("questType", questType);
    fields("doingQuestType", doingQuestType);
    fields("valueToComplete", valueToComplete);
    fields("rewardType", rewardType);
    fields.Required("playerCurrency", playerCurrency);
    fields("rewardCount", rewardCount);
}

void SOBaseDailyQuest::Check(Checker& checker) const {
    // A target of 0 would be met by a fresh record, whose count is 0.
    checker.Require(valueToComplete > 0, "valueToComplete", "must be above 0");
    checker.Require(rewardCount > 0, "rewardCount", "must be above 0");
}

}  // namespace tuskwatch
