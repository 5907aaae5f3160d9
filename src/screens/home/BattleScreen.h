#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseCharacter;
class Button;
class Image;
class Text;

/// What lies over a battle: the wave's number, how much of the wave is beaten, and the way to the settings.
class BattleScreen : public Component {
public:
    Ref<Button> openSettingBtn;
    Ref<Text> waveText;
    Ref<Image> waveProgressImage;

    void UpdateWaveProgress();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

private:
    void OnOpenSettingBtn();
    void OnCharacterDead(BaseCharacter& character);
    void RefreshWaveSoon();
    void RefreshWave();

    int _countEnemies = 0;  ///< fallen in this wave
};

}  // namespace tuskwatch
