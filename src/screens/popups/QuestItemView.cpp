/*
 * Binds one quest to a row of widgets and turns taps on its buttons into a claim or a trip to
 * battle. `Init` has to come first, since the other methods that use `_currentQuest` do so without
 * a check. Taps and the claim of everything both end in `ActionClaim`, whose callback redraws the
 * row. The row stores no status of its own: `Refresh` and the tap handlers ask the quest again.
 */
#include "screens/popups/QuestItemView.h"

#include <fmt/format.h>

#include "data/quest/SOBaseDailyQuest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "screens/home/UIManager.h"

namespace tuskwatch {

namespace {

/// Longer than the gap between the two taps of a double tap.
constexpr double kSettleSeconds = 0.3;

}  // namespace

// The first quest of a row, or the same quest once more, leaves the buttons live at once. Only a
// change of quest holds taps back for 0.3 seconds.
void QuestItemView::Init(SOBaseDailyQuest& dailyQuestData, Action closePopup) {
    // A claim sorts the rows again, and the quest that moves up would take the second tap of a double tap on Claim:
    // its Go would start a battle that the player never asked for.
    if (_currentQuest && _currentQuest.Get() != &dailyQuestData) _settledAt = Time::RealNow() + kSettleSeconds;
    _currentQuest = &dailyQuestData;
    _closePopup = std::move(closePopup);
    Refresh();
}

void QuestItemView::OnClaimBtn() {
    if (IsSettling()) return;
    // The status is asked at the moment of the tap, so what the row last drew does not decide.
    if (_currentQuest->CurrentStatusQuest() == StatusQuest::CanClaim) ActionClaim();
}

void QuestItemView::ActionClaim() {
    // The claim may end after the row is gone, so the callback tests its `Ref` first. If the row
    // has another quest by then, `Refresh` draws that one.
    _currentQuest->Claim([row = Ref(this)] {
        if (row) row->Refresh();
    });
}

void QuestItemView::OnDoingBtn() {
    if (IsSettling()) return;
    // Battle is the one destination handled here; another type throws before anything is opened or
    // closed.
    if (_currentQuest->doingQuestType != DoingQuestType::GoBattle) throw std::out_of_range("doingQuestType");
    UIManager::Instance().GotoBattle();
    _closePopup();
}

bool QuestItemView::IsCanClaimByClaimAll() const {
    return _currentQuest->IsCanGetReward() && !_currentQuest->IsAdsQuest();
}

void QuestItemView::ClaimByClaimAll() {
    // Does not ask `IsSettling`, because this claim is not a tap on the row.
    if (IsCanClaimByClaimAll()) ActionClaim();
}

void QuestItemView::Describe(Fields& fields) {
    fields("questDescriptionTxt", questDescriptionTxt);
    fields("processTxt", processTxt);
    fields("amountRewardTxt", amountRewardTxt);
    fields("claimNormal", claimNormal);
    fields("claimAds", claimAds);
    fields("claimMark", claimMark);
    fields("doing", doing);
    fields("claimBtn", claimBtn);
    fields("doingBtn", doingBtn);
    fields("fillProcess", fillProcess);
    fields("iconReward", iconReward);
    fields("currencyIcons", currencyIcons);
}

void QuestItemView::Check(Checker& checker) const {
    // `Refresh` uses the currency's enum value as the index into this list, so with an icon
    // missing its `at` could throw.
    checker.Require(currencyIcons.size() == MembersOf<PlayerCurrencyType>().size(), "currencyIcons",
                    "needs one for each currency");
}

void QuestItemView::Start() {
    claimBtn->onClick.AddListener(this, &QuestItemView::OnClaimBtn);
    doingBtn->onClick.AddListener(this, &QuestItemView::OnDoingBtn);
}

bool QuestItemView::IsSettling() const {
    return Time::RealNow() < _settledAt;
}

void QuestItemView::Refresh() {
    const SOBaseDailyQuest& quest = *_currentQuest;
    const int goal = quest.valueToComplete;
    // Only a quest in progress shows its real count. With a goal of 5 and a progress of 3 the row
    // reads "3/5" and the bar is at 0.6; once claimable or claimed it reads "5/5" and the bar is
    // full.
    const int progress = quest.CurrentStatusQuest() == StatusQuest::Doing ? quest.CurrentProgress() : goal;
    questDescriptionTxt->SetText(quest.QuestDescription());
    processTxt->SetText(fmt::format("{}/{}", progress, goal));
    // Without the casts, 3 / 5 would be cut to 0 by integer division.
    fillProcess->SetFillAmount(static_cast<float>(progress) / static_cast<float>(goal));
    amountRewardTxt->SetText(std::to_string(quest.rewardCount));
    iconReward->SetSprite(currencyIcons.at(static_cast<size_t>(quest.playerCurrency)));
    StatusBtn();
}

void QuestItemView::StatusBtn() {
    const StatusQuest status = _currentQuest->CurrentStatusQuest();
    claimNormal->SetActive(status == StatusQuest::CanClaim && !_currentQuest->IsAdsQuest());
    claimAds->SetActive(status == StatusQuest::CanClaim && _currentQuest->IsAdsQuest());
    doing->SetActive(status == StatusQuest::Doing);
    claimMark->SetActive(status == StatusQuest::Claimed);
}

}  // namespace tuskwatch
