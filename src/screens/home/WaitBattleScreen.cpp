/*
 * Previews the next mission and starts it. `OnEnable` rebuilds the preview from the saved
 * progress, so it follows what the last battle changed. The fight button and a new player's first
 * `Start` both lead to `Fight`, which sets the music, the gold and the tutorial before it hands
 * the current map to the battle controller.
 */
#include "screens/home/WaitBattleScreen.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "battle/BattleHost.h"
#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "screens/popups/DailyQuestPopup.h"
#include "screens/popups/SettingPopup.h"

namespace tuskwatch {

int WaitBattleScreen::CurrentMap() {
    return PlayerModel::ProgressData().CurrentLevel;
}

void WaitBattleScreen::Fight() {
    AudioManager::PlayMusic(AudioClipType::BGM_BattleScreen);
    AudioManager::PlayAudio(AudioClipType::Battle_Start);
    // Replaces the balance instead of adding to it: with 30 gold left over and a start of 100, the
    // battle begins with 100.
    PlayerModel::PlayerGoldCoin().SetValue(static_cast<float>(SOPlayerData::Instance()->GetGoldBegin()));
    BattleHost::Get().CheckTutorial();
    BattleController::Instance().BeginStartBattle(CurrentMap());
}

void WaitBattleScreen::SetRewardText() {
    const int map = CurrentMap();
    // Two keys are in use: the map picks the name and the mission counts, the campaign position
    // picks the reward and the picture.
    const int position = PlayerModel::ProgressData().CurrentAmount();
    const SOCampaign& campaign = *SOCampaign::Instance();
    const SOEnemyData& enemies = *SOEnemyData::Instance();
    // Keyed as the result pays it, by the campaign position, so the preview promises what a win brings.
    const BattleReward reward = SOBattleData::Instance()->GetRewardBattle(position, 0, true);

    // The saved map counts from zero, so map 2 is shown as 3. The mission below is shifted in the
    // same way.
    levelText->SetText(fmt::format("{}. {}", map + 1, enemies.GetNameMap(map)));
    rewardText->SetText(fmt::format("<sprite=1>{} <sprite=0>{}", reward.diamonds, reward.greenCoins));
    missionText->SetText(
        fmt::format("Mission: {}/{}", campaign.GetMission(map) + 1, campaign.GetPerLoopThemeEnemy(map) + 1));
    iconMap->SetSprite(enemies.GetIconMap(position).iconMap);
}

void WaitBattleScreen::Describe(Fields& fields) {
    fields("fightBtn", fightBtn);
    fields("settingBtn", settingBtn);
    fields("questBtn", questBtn);
    fields("iconMap", iconMap);
    fields("levelText", levelText);
    fields("rewardText", rewardText);
    fields("missionText", missionText);
}

void WaitBattleScreen::OnEnable() {
    SetRewardText();
    AudioManager::PlayMusic(AudioClipType::BGM_HomeScreen);
}

void WaitBattleScreen::Start() {
    fightBtn->onClick.AddListener(this, &WaitBattleScreen::OnFightBtn);
    settingBtn->onClick.AddListener(this, &WaitBattleScreen::OnSettingBtn);
    questBtn->onClick.AddListener(this, &WaitBattleScreen::OnQuestBtn);
    // At position zero no mission has been won yet. The battle then starts without a click, and so
    // without the click sound that `OnFightBtn` plays.
    if (PlayerModel::ProgressData().CurrentAmount() == 0) Fight();
}

void WaitBattleScreen::OnFightBtn() {
    AudioManager::PlayAudio(AudioClipType::Click);
    Fight();
}

void WaitBattleScreen::OnSettingBtn() {
    AudioManager::PlayAudio(AudioClipType::Click);
    SettingPopup::OpenViewAsync(&SettingPopup::ShowViews);
}

void WaitBattleScreen::OnQuestBtn() {
    AudioManager::PlayAudio(AudioClipType::Click);
    DailyQuestPopup::OpenViewAsync(&DailyQuestPopup::OnInit);
}

}  // namespace tuskwatch
