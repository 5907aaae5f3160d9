#include "screens/home/BattleScreen.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "battle/unit/BaseCharacter.h"
#include "core/extension/Waits.h"
#include "data/campaign/SOCampaign.h"
#include "data/model/PlayerModel.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "screens/popups/SettingPopup.h"

namespace tuskwatch {

void BattleScreen::UpdateWaveProgress() {
    if (const WaveData* wave = SOCampaign::Instance()->GetWaveData(BattleController::Instance().CurrentWave())) {
        waveProgressImage->SetFillAmount(static_cast<float>(_countEnemies) /
                                         static_cast<float>(wave->TotalAmountEnemy()));
    }
}

void BattleScreen::Describe(Fields& fields) {
    fields("openSettingBtn", openSettingBtn);
    fields("waveText", waveText);
    fields("waveProgressImage", waveProgressImage);
}

void BattleScreen::OnEnable() {
    const bool isTutorialMission = PlayerModel::ProgressData().CurrentAmount() == 0;
    openSettingBtn->GetObject().SetActive(!isTutorialMission);
    Listen(BattleController::OnEndFight(), &BattleScreen::RefreshWaveSoon);
    Listen(BattleController::OnCharacterDead(), &BattleScreen::OnCharacterDead);
    RefreshWaveSoon();
}

void BattleScreen::Start() {
    openSettingBtn->onClick.AddListener(this, &BattleScreen::OnOpenSettingBtn);
}

void BattleScreen::OnOpenSettingBtn() {
    AudioManager::PlayAudio(AudioClipType::Click);
    SettingPopup::OpenViewAsync(&SettingPopup::ShowViews);
}

void BattleScreen::OnCharacterDead(BaseCharacter& character) {
    // The gauge measures the wave's enemies: a fallen soldier would fill it before the wave is won.
    if (character.Team() != TeamId::Enemy) return;
    ++_countEnemies;
    UpdateWaveProgress();
}

void BattleScreen::RefreshWaveSoon() {
    // Not at once: the death that ends a fight is heard here after the end, and must not count for the next wave.
    GameExtension::Wait2NewFrame(this, [this] { RefreshWave(); });
}

void BattleScreen::RefreshWave() {
    const BattleController& battle = BattleController::Instance();
    // Once the last wave is won the number stays at the total, rather than read one past it behind the result.
    waveText->SetText(
        fmt::format("Wave {}/{}", std::min(battle.CurrentWave(), battle.TotalWave()), battle.TotalWave()));
    _countEnemies = 0;
    UpdateWaveProgress();
}

}  // namespace tuskwatch
