/*
 * Shows one of two quest lists and a countdown to its refresh. `_isShowWeeklyQuest` picks the
 * list, the row count and the calendar, so `ShowTab` sets it before it redraws anything.
 * `OnUpdateDailyQuest` takes a fresh sorted list and sets the row count, and the scroll list gets
 * its rows from `OnGetItemByIndex`.
 */
#include "screens/popups/DailyQuestPopup.h"

#include "core/text/StringUtils.h"
#include "core/time/GameTime.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollList.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "screens/popups/QuestItemView.h"
#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {

void DailyQuestPopup::OnInit() {
    ShowTab(_isShowWeeklyQuest);
    // Only opening asks for the top row; a tab change or a quest update does not.
    questList->MoveToRow(0);
}

void DailyQuestPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("questList", questList);
    fields("dailyBtn", dailyBtn);
    fields("weeklyBtn", weeklyBtn);
    fields("closeBtn", closeBtn);
    fields("timeRefresh", timeRefresh);
}

void DailyQuestPopup::Awake() {
    closeBtn->onClick.AddListener(this, &DailyQuestPopup::OnCloseBtnClick);
    dailyBtn->onClick.AddListener(this, &DailyQuestPopup::OnDailyQuestBtnClick);
    weeklyBtn->onClick.AddListener(this, &DailyQuestPopup::OnWeeklyQuestBtnClick);
    questList->Init(0, std::bind_front(&DailyQuestPopup::OnGetItemByIndex, this));
}

void DailyQuestPopup::OnEnable() {
    Listen(SODailyQuestData::OnUpdateDailyQuest(), &DailyQuestPopup::OnUpdateDailyQuest);
    StartRoutine(IECountDown());
}

Object* DailyQuestPopup::OnGetItemByIndex(ScrollList& list, int index) {
    // The count is read live, while `_quests` dates from the last update, so the two can differ.
    // An index past the shorter one gives no row instead of a throw from `at`.
    if (index < 0 || index >= CountItem() || index >= std::ssize(_quests)) return nullptr;
    Object& row = list.NewRow("QuestItemView");
    Ref(row.GetComponent<QuestItemView>())->Init(*_quests.at(index), [this] { Close(); });
    return &row;
}

void DailyQuestPopup::OnUpdateDailyQuest() {
    const SODailyQuestData& data = *SODailyQuestData::Instance();
    // Has to come before the new count, as rows are read from `_quests` by index.
    _quests = _isShowWeeklyQuest ? data.GetSortedWeeklyQuests() : data.GetSortedDailyQuests();
    // As many rows as the tab shown has quests, so that a longer list on the other tab loses none.
    questList->SetCount(CountItem());
}

void DailyQuestPopup::ShowTab(bool weekly) {
    _isShowWeeklyQuest = weekly;
    dailyBtn->SetIsSelect(!weekly);
    weeklyBtn->SetIsSelect(weekly);
    OnUpdateDailyQuest();
    // Without this the other tab's time would stand until the next tick, up to a second later.
    ShowTimeLeft();
}

void DailyQuestPopup::ShowTimeLeft() {
    // Quests start afresh at the game's next start, so the moment may have passed.
    const GameTime& calendar = TimeUtils::GameTime();
    const int64_t seconds = _isShowWeeklyQuest ? calendar.TimeToNextWeek() : calendar.TimeToNextDay();
    timeRefresh->SetText("Refresh in " +
                         StringUtils::ConvertSecondsToExtendedTimeFormat(std::max<int64_t>(seconds, 0)));
}

Routine DailyQuestPopup::IECountDown() {
    while (true) {
        ShowTimeLeft();
        co_await RealSeconds{1};
    }
}

}  // namespace tuskwatch
