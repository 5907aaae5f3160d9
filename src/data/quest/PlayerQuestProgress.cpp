/*
 * Keeps one quest's progress under a key made from its id, and clears it when its day or week is
 * over.
 */
#include "data/quest/PlayerQuestProgress.h"

#include "core/time/GameTime.h"

namespace tuskwatch {

std::string PlayerQuestProgress::Key() const {
    return "pqp_" + std::to_string(questId);
}

void PlayerQuestProgress::InitHasKey() {
    const GameTime& calendar = TimeUtils::GameTime();
    // The record's own period selects the calendar flag, so a weekly quest keeps its count when
    // only the day has changed.
    if (isWeeklyQuest ? calendar.isFirstLoginInWeek : calendar.isFirstSessionInDay) {
        currentProgress = 0;
        isCompleted = false;
        isCollected = false;
    }
}

void PlayerQuestProgress::Serialize(RecordFields& fields) {
    fields("questId", questId);
    fields("currentProgress", currentProgress);
    fields("isWeeklyQuest", isWeeklyQuest);
    fields("isCompleted", isCompleted);
    fields("isCollected", isCollected);
}

}  // namespace tuskwatch
