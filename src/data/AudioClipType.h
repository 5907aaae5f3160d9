#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

/// The sound ids, numbered from `None` = -1 on.
TUSKWATCH_ENUM(AudioClipType, None = -1, BGM_BattleScreen, BGM_HomeScreen, Base_Destroy, Battle_Start, Level_Lose,
               Level_Win, UnitSpawn, Wave_Win, Skill_LightningStrike, Skill_Mud, Skill_Rage, Skill_Rock, Skill_SpeedUp,
               Boss_Attack, Boss_Die, Boss_Skill, Boss_Spawn, Elite_Attack, BigRock, Elite_Spawn, MammothRider, Melee,
               Arrow, Gun, Rock, Rider, Robot, Click, CoinDrop, SFX_InputWeapon, Upgrade_Success, Skill_Poison_Area,
               Block_Merge);

}  // namespace tuskwatch
