#pragma once

#include <vector>

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class Button;
class Image;
class SOBaseDailyQuest;
class Sprite;
class Text;

/// One row of the quest list: the task, how far it is, its reward, and the button that claims it or goes to battle.
class QuestItemView : public Component {
public:
    Ref<Text> questDescriptionTxt;
    Ref<Text> processTxt;
    Ref<Text> amountRewardTxt;
    Ref<Object> claimNormal;  ///< one of these four is shown
    Ref<Object> claimAds;
    Ref<Object> claimMark;
    Ref<Object> doing;
    Ref<Button> claimBtn;
    Ref<Button> doingBtn;
    Ref<Image> fillProcess;
    Ref<Image> iconReward;
    std::vector<const Sprite*> currencyIcons;  ///< in the order of `PlayerCurrencyType`

    void Init(SOBaseDailyQuest& dailyQuestData, Action closePopup);
    void OnClaimBtn();
    void ActionClaim();
    void OnDoingBtn();
    /// A claim of everything at once leaves out the quests that need a video.
    bool IsCanClaimByClaimAll() const;
    void ClaimByClaimAll();
    /// Shows the one look of the button that fits the quest's status.
    void StatusBtn();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Start() override;

private:
    void Refresh();

    /// Whether the row was given another quest a moment ago, under a finger that meant the one before.
    bool IsSettling() const;

    Ref<SOBaseDailyQuest> _currentQuest;
    Action _closePopup;
    double _settledAt = 0;  ///< real seconds
};

}  // namespace tuskwatch
