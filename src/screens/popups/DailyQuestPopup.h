#pragma once

#include "data/quest/SODailyQuestData.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

class Button;
class CustomSelectButton;
class ScrollList;
class Text;

/// The daily and the weekly quests, with the time until they start afresh. It reopens on the tab that it was left on.
class DailyQuestPopup : public UIPopupOf<DailyQuestPopup> {
public:
    Ref<ScrollList> questList;
    Ref<CustomSelectButton> dailyBtn;
    Ref<CustomSelectButton> weeklyBtn;
    Ref<Button> closeBtn;
    Ref<Text> timeRefresh;

    int CountItem() const { return SODailyQuestData::Instance()->CountQuest(_isShowWeeklyQuest); }

    void OnInit();
    void OnDailyQuestBtnClick() { ShowTab(false); }
    void OnWeeklyQuestBtnClick() { ShowTab(true); }
    void OnCloseBtnClick() { Close(); }
    /// The list's source of rows.
    Object* OnGetItemByIndex(ScrollList& list, int index);
    void OnUpdateDailyQuest();

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    void ShowTab(bool weekly);
    void ShowTimeLeft();
    Routine IECountDown();

    SODailyQuestData::Quests _quests;  ///< of the shown tab, in the order of the rows
    bool _isShowWeeklyQuest = false;
};

}  // namespace tuskwatch
