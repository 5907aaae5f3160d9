/*
 * Turns taps in the settings popup into changes of the game settings or of the battle state.
 * `ShowViews` copies the current state onto the widgets and has to run on opening, since the
 * switches otherwise change only when tapped. Both close buttons share one handler, and ending the
 * game also resets the battle state before it closes.
 */
#include "screens/popups/SettingPopup.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "data/model/GameSettingsModel.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {

namespace {

void Toggle(BooleanVar& setting, CustomSelectButton& button) {
    // The click is requested before the value flips, so it falls under the old setting when the
    // sound itself is switched.
    AudioManager::PlayAudio(AudioClipType::Click);
    setting.SetValue(!setting.Value());
    // Reads the value back from the setting, so the button shows what is stored.
    button.SetIsSelect(setting.Value());
}

}  // namespace

void SettingPopup::ShowViews() {
    soundBtn->SetIsSelect(GameSettingsModel::Instance().IsSoundOn.Value());
    musicBtn->SetIsSelect(GameSettingsModel::Instance().IsMusicOn.Value());
    // Outside a battle there is nothing to end, so the whole button disappears.
    btnEndGame->GetObject().SetActive(BattleController::StateBattle() != BattleState::None);
}

void SettingPopup::ChangeSound() {
    Toggle(GameSettingsModel::Instance().IsSoundOn, *soundBtn);
}

void SettingPopup::ChangeMusic() {
    Toggle(GameSettingsModel::Instance().IsMusicOn, *musicBtn);
}

void SettingPopup::OnCloseClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    Close();
}

void SettingPopup::OnEndGameClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    BattleController::SetStateBattle(BattleState::None);
    Close();
}

void SettingPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("btnClose", btnClose);
    fields("btnEndGame", btnEndGame);
    fields("closeBtn", closeBtn);
    fields("musicBtn", musicBtn);
    fields("soundBtn", soundBtn);
}

void SettingPopup::Start() {
    musicBtn->onClick.AddListener(this, &SettingPopup::ChangeMusic);
    soundBtn->onClick.AddListener(this, &SettingPopup::ChangeSound);
    btnClose->onClick.AddListener(this, &SettingPopup::OnCloseClick);
    closeBtn->onClick.AddListener(this, &SettingPopup::OnCloseClick);
    btnEndGame->onClick.AddListener(this, &SettingPopup::OnEndGameClick);
}

}  // namespace tuskwatch
