/*
 * Manages the daily and weekly quest lists: loads their progress, sorts them for display, reports
 * claimable rewards and switches their handlers on and off. The state of each quest stays in the
 * quest itself, so sorting and reward queries read it afresh and load any record not yet loaded.
 * Work that concerns both periods goes through `AllQuests`, which puts the daily quests first.
 */
#include "data/quest/SODailyQuestData.h"

#include <set>

#include "core/time/GameTime.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

// The list is taken by value, so the configured order stays untouched.
SODailyQuestData::Quests Sorted(SODailyQuestData::Quests quests) {
    // The enum order is the sort order: Doing, Claimed, CanClaim becomes CanClaim, Doing, Claimed.
    // A stable sort keeps quests of equal status in their configured order.
    std::ranges::stable_sort(quests, {}, &SOBaseDailyQuest::CurrentStatusQuest);
    return quests;
}

}  // namespace

Signal<>& SODailyQuestData::OnUpdateDailyQuest() {
    return Runtime::Local<Signal<>, struct OnUpdateDailyQuestTag>();
}

void SODailyQuestData::LoadProgress() const {
    // New records never ask the calendar; unless it notes this start, the next would pass for the very first.
    TimeUtils::GameTime();
    // The call is made for its effect: it loads and caches each record, which also clears those
    // whose day or week is over.
    for (const SOBaseDailyQuest* quest : AllQuests()) quest->GetPlayerQuestProgress();
}

int SODailyQuestData::CountQuest(bool isWeeklyQuest) const {
    return static_cast<int>((isWeeklyQuest ? weeklyQuests : dailyQuests).size());
}

SODailyQuestData::Quests SODailyQuestData::GetSortedDailyQuests() const {
    return Sorted(dailyQuests);
}

SODailyQuestData::Quests SODailyQuestData::GetSortedWeeklyQuests() const {
    return Sorted(weeklyQuests);
}

bool SODailyQuestData::IsHaveRewardDaily() const {
    // One claimable quest is enough, and an empty list gives false.
    return std::ranges::any_of(dailyQuests, &SOBaseDailyQuest::IsCanGetReward);
}

bool SODailyQuestData::IsHaveRewardWeekly() const {
    return std::ranges::any_of(weeklyQuests, &SOBaseDailyQuest::IsCanGetReward);
}

bool SODailyQuestData::IsHaveRewardWithoutAds() const {
    return std::ranges::any_of(
        dailyQuests, [](const SOBaseDailyQuest* quest) { return quest->IsCanGetReward() && quest->IsAdsQuest(); });
}

void SODailyQuestData::RegisterHandler() const {
    for (SOBaseDailyQuest* quest : AllQuests()) quest->RegisterHandler();
}

void SODailyQuestData::UnRegisterHandler() const {
    // This also reaches quests that `Claim` has already unregistered.
    for (SOBaseDailyQuest* quest : AllQuests()) quest->UnRegisterHandler();
}

void SODailyQuestData::Describe(Fields& fields) {
    fields("dailyQuests", dailyQuests);
    fields("weeklyQuests", weeklyQuests);
}

void SODailyQuestData::Check(Checker& checker) const {
    // One set serves both lists, because the saved key holds the id but not the period: a daily
    // and a weekly quest with id 4 would share `pqp_4`.
    std::set<int> ids;
    for (const bool weekly : {false, true}) {
        const std::string_view field = weekly ? "weeklyQuests" : "dailyQuests";
        for (const SOBaseDailyQuest* quest : weekly ? weeklyQuests : dailyQuests) {
            checker.Require(quest->isWeeklyQuest == weekly, field,
                            "lists " + quest->ContentKey() + ", which has the other period");
            checker.Require(ids.insert(quest->questId).second, field,
                            "lists " + quest->ContentKey() + ", whose questId is taken");
        }
    }
}

SODailyQuestData::Quests SODailyQuestData::AllQuests() const {
    // Only the pointers are copied, so callers act on the same quest objects while the two lists
    // stay as they are.
    Quests all = dailyQuests;
    all.insert(all.end(), weeklyQuests.begin(), weeklyQuests.end());
    return all;
}

}  // namespace tuskwatch
