#pragma once

#include "core/singleton/Singleton.h"
#include "data/Constant.h"
#include "data/model/SettingVar.h"

namespace tuskwatch {

/// The player's settings.
class GameSettingsModel : public Singleton<GameSettingsModel> {
public:
    BooleanVar IsMusicOn{Constant::MusicKey, true};
    BooleanVar IsSoundOn{Constant::SoundKey, true};
    FloatVar GameUnlockSpeedUp{Constant::EnableSpeedUp, Constant::SpeedBase};  ///< the base game speed
};

}  // namespace tuskwatch
