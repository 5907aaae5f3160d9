#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

class Button;
class Image;
class Text;

/// Shows the next mission and its reward, and starts it. A new player's first battle starts by itself.
class WaitBattleScreen : public Component {
public:
    Ref<Button> fightBtn;
    Ref<Button> settingBtn;
    Ref<Button> questBtn;
    Ref<Image> iconMap;
    Ref<Text> levelText;
    Ref<Text> rewardText;
    Ref<Text> missionText;

    static int CurrentMap();
    static void Fight();
    /// All three texts, and the picture.
    void SetRewardText();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

private:
    void OnFightBtn();
    void OnSettingBtn();
    void OnQuestBtn();
};

}  // namespace tuskwatch
