/*
 * Runs the tab bar: a click shows one tab's view and hides the others, and a battle's start and
 * end lock and unlock the bar with a fade. `GotoBattle` selects home from code and then starts a
 * fight.
 */
#include "screens/home/UIManager.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "core/extension/Visibility.h"
#include "core/extension/Waits.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {

namespace {

constexpr size_t kHomeTab = 2;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ViewWithButton::Describe(Fields& fields) {
    fields("btn", btn);
    fields("view", view);
}

void UIManager::ChangeViews(const ViewWithButton& tab) {
    for (const ViewWithButton& each : tabs) {
        // Compares addresses, not contents, so callers must pass an element of `tabs`. A copy
        // would match none and leave every view hidden.
        each.btn->SetIsSelect(&each == &tab);
        each.view->SetActive(&each == &tab);
    }
}

void UIManager::GotoBattle() {
    ChangeViews(tabs.at(kHomeTab));
    // By the next frame the home view has been enabled, so its listeners are in place to hear the
    // battle start.
    GameExtension::WaitNewFrame(this, [] {
        // The first mission, not won yet, is the tutorial's, which asks for what its own starting gold buys.
        if (PlayerModel::ProgressData().CurrentAmount() == 0) {
            PlayerModel::PlayerGoldCoin().SetValue(static_cast<float>(SOPlayerData::Instance()->GetGoldBegin()));
        }
        BattleController::Instance().BeginStartBattle(0);
    });
}

void UIManager::Describe(Fields& fields) {
    fields("tabs", tabs);
    fields("navigationBar", navigationBar);
    fields("blackPanel", blackPanel);
}

void UIManager::Check(Checker& checker) const {
    checker.Require(tabs.size() > kHomeTab, "tabs", "needs a third, which is home");
}

void UIManager::OnEnable() {
    Listen(BattleController::OnStartBattle(), [this] { SetBarAvailable(false); });
    Listen(BattleController::OnEndBattle(), [this] { SetBarAvailable(true); });
}

void UIManager::Start() {
    for (const ViewWithButton& tab : tabs) {
        // The handler keeps a reference into `tabs`, so the vector must not be resized or
        // reassigned after this, or the reference would dangle.
        tab.btn->onClick.AddListener(this, [this, &tab] {
            AudioManager::PlayAudio(AudioClipType::Click);
            ChangeViews(tab);
        });
    }
    ChangeViews(tabs.at(kHomeTab));
}

void UIManager::SetBarAvailable(bool available) {
    // At once, not when the fade ends: no other tab has a way back into the battle.
    navigationBar->SetInteractable(available);
    navigationBar->SetBlocksRaycasts(available);

    // Drops a fade still under way, so that a battle that ends within half a second of its start
    // does not leave two fades pulling at the bar.
    Tweens::Kill(*navigationBar);
    Tweens::Fade(*navigationBar, available ? 1.0f : 0.0f, kFadeSeconds).OnComplete([this, available] {
        navigationBar->GetObject().SetActive(available);
    });
    GameExtension::Show(*blackPanel);
}

}  // namespace tuskwatch
