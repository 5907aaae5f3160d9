#pragma once

#include <string>

#include "data/campaign/SOBattleData.h"
#include "engine/flow/Tween.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

class Button;
class CustomSelectViews;
class RigGraphic;
class Text;

/// Ends a mission. It shows the reward, and Continue pays it, advances the campaign after a win and leaves the battle.
class ResultBattlePopup : public UIPopupOf<ResultBattlePopup> {
public:
    Ref<Object> winResult;
    Ref<Object> loseResult;
    Ref<Button> continueBtn;
    Ref<CustomSelectViews> gemReward;  ///< the three rewards are selected after a win
    Ref<Text> gemRewardText;
    Ref<CustomSelectViews> blueReward;  ///< diamonds
    Ref<Text> blueRewardText;
    Ref<CustomSelectViews> greenReward;
    Ref<Text> greenRewardText;
    Ref<Object> rewardGroup;
    Ref<Object> winText;
    Ref<Object> loseText;
    std::string idle;  ///< clips of both emblems: `pop` plays up to its event "show", then `idle` loops
    std::string pop;
    Ref<RigGraphic> winAnimation;
    Ref<RigGraphic> loseAnimation;

    /// Opens the popup and fills it. `wavesCleared` counts only in a loss.
    static void Show(bool isWin, int wavesCleared);

    void InitWinResult();
    void InitLoseResult(int wavesCleared);
    RigGraphic& CurrentAnimation() const { return _isWin ? *winAnimation : *loseAnimation; }
    /// Calls back when the emblem has landed.
    void RunAnimation(Action actionCallBack);
    void SetupViewReward();
    void OnContinueBtnClick();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Start() override;

private:
    void Fill(bool isWin, int wavesCleared);

    BattleReward _reward;
    bool _isWin = false;
};

}  // namespace tuskwatch
