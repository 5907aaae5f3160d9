/*
 * Presents the end of a battle in two steps and then pays it out. `Show` opens the view and runs
 * one of the two `Init` methods, and `Fill` looks up the reward and hides everything that would
 * give it away. A frame later the emblem plays, and the event in its clip triggers
 * `SetupViewReward`. The reward is paid only in `OnContinueBtnClick`, from the same `_reward` that
 * was displayed, so the amounts shown and paid agree.
 */
#include "screens/popups/ResultBattlePopup.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "core/extension/Visibility.h"
#include "core/extension/Waits.h"
#include "currency/CurrencyController.h"
#include "data/model/PlayerModel.h"
#include "engine/animation/RigGraphic.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "services/analytics/Analytics.h"
#include "ui/select/CustomSelectViews.h"

namespace tuskwatch {

namespace {

constexpr std::string_view kRevealEvent = "show";

}  // namespace

void ResultBattlePopup::Show(bool isWin, int wavesCleared) {
    // The lambda copies both arguments, because the view may open after `Show` has returned.
    OpenViewAsync(
        [=](ResultBattlePopup& popup) { isWin ? popup.InitWinResult() : popup.InitLoseResult(wavesCleared); });
}

void ResultBattlePopup::InitWinResult() {
    AudioManager::PlayAudio(AudioClipType::Level_Win);
    Fill(true, 0);
    Analytics::Sink().LevelCompleted();
}

void ResultBattlePopup::InitLoseResult(int wavesCleared) {
    AudioManager::PlayAudio(AudioClipType::Level_Lose);
    Fill(false, wavesCleared);
    Analytics::Sink().LevelFailed("Lose");
}

void ResultBattlePopup::RunAnimation(Action actionCallBack) {
    RigGraphic& emblem = CurrentAnimation();
    // Clears what an earlier showing left on the emblem, so that `pop` starts from the setup pose
    // and not from the middle of `idle`.
    emblem.ClearTracks();
    emblem.SetToSetupPose();
    emblem.SetAnimation(0, pop, false)
        .onEvent.AddListener(this, [this, &emblem, actionCallBack](const std::string& event) {
            // A clip may carry other events; they must not reveal the reward.
            if (event != kRevealEvent) return;
            // Both clips play on track 0, so `idle` takes the place of `pop` here.
            emblem.SetAnimation(0, idle, true);
            if (actionCallBack) actionCallBack();
        });
}

void ResultBattlePopup::SetupViewReward() {
    winText->SetActive(_isWin);
    loseText->SetActive(!_isWin);
    // Undoes the hiding done in `Fill`. The green reward needs no call of its own, since it was
    // hidden only through the group.
    GameExtension::Show(*rewardGroup);
    GameExtension::Show(*gemReward);
    GameExtension::Show(*blueReward);
    gemReward->SetIsSelect(_isWin);
    blueReward->SetIsSelect(_isWin);
    greenReward->SetIsSelect(_isWin);
    gemRewardText->SetText(std::to_string(_reward.gems));
    blueRewardText->SetText(std::to_string(_reward.diamonds));
    greenRewardText->SetText(std::to_string(_reward.greenCoins));
}

void ResultBattlePopup::OnContinueBtnClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    // The level played is asked of the battle controller, so this stays ahead of the reset of the
    // battle state below.
    if (_isWin) PlayerModel::ProgressData().MissionUp(BattleController::Instance().CurrentLevelPlaying());
    // The amounts go through `float`, which holds whole numbers exactly up to 16,777,216.
    CurrencyController::AddCurrency(PlayerCurrencyType::DiamondCoin, static_cast<float>(_reward.diamonds));
    CurrencyController::AddCurrency(PlayerCurrencyType::Gem, static_cast<float>(_reward.gems));
    CurrencyController::AddCurrency(PlayerCurrencyType::GreenCoin, static_cast<float>(_reward.greenCoins));
    BattleController::SetStateBattle(BattleState::None);
    Close();
}

void ResultBattlePopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("winResult", winResult);
    fields("loseResult", loseResult);
    fields("continueBtn", continueBtn);
    fields("gemReward", gemReward);
    fields("gemRewardText", gemRewardText);
    fields("blueReward", blueReward);
    fields("blueRewardText", blueRewardText);
    fields("greenReward", greenReward);
    fields("greenRewardText", greenRewardText);
    fields("rewardGroup", rewardGroup);
    fields("winText", winText);
    fields("loseText", loseText);
    fields.Required("idle", idle);
    fields.Required("pop", pop);
    fields("winAnimation", winAnimation);
    fields("loseAnimation", loseAnimation);
}

void ResultBattlePopup::Check(Checker& checker) const {
    // Either emblem may be the one that plays, so both need both clips. The event in `pop` is
    // required too: the reveal hangs on it alone, and without it the reward would stay hidden.
    for (const RigGraphic* emblem : {winAnimation.Get(), loseAnimation.Get()}) {
        emblem->RequireClip(checker, "pop", pop, kRevealEvent);
        emblem->RequireClip(checker, "idle", idle);
    }
}

void ResultBattlePopup::Start() {
    continueBtn->onClick.AddListener(this, &ResultBattlePopup::OnContinueBtnClick);
}

void ResultBattlePopup::Fill(bool isWin, int wavesCleared) {
    // Set before anything else, since `CurrentAnimation` and `SetupViewReward` read it later to
    // pick the emblem and the texts.
    _isWin = isWin;
    _reward =
        SOBattleData::Instance()->GetRewardBattle(BattleController::Instance().CurrentRealLevel(), wavesCleared, isWin);
    winResult->SetActive(isWin);
    loseResult->SetActive(!isWin);
    GameExtension::Hide(*winText);
    GameExtension::Hide(*loseText);
    GameExtension::Hide(*gemReward);
    GameExtension::Hide(*blueReward);
    // The whole box too: the green reward would otherwise show the last result's amount until the reveal.
    GameExtension::Hide(*rewardGroup);
    // The emblem starts on the next frame, not within the call that has just switched the win and
    // lose parts.
    GameExtension::WaitNewFrame(this, [this] { RunAnimation([this] { SetupViewReward(); }); });
}

}  // namespace tuskwatch
