/*
 * Gives names to storage keys, game speeds and the amount of gold that a gem buys.
 */
#pragma once

#include <string_view>

namespace tuskwatch::Constant {

inline constexpr std::string_view CurrencyKey = "s_c_key";
inline constexpr std::string_view SoundKey = "sk";
inline constexpr std::string_view MusicKey = "mk";
inline constexpr std::string_view EnableSpeedUp = "e_s_up";
inline constexpr std::string_view SpeedUpByAds = "speedup_by_ads";

// Also a threshold in TimeController: from this base speed on, a speed-up runs at SpeedUpX2.
inline constexpr float SpeedUpX15 = 1.7f;
inline constexpr float SpeedUpX2 = 2;
inline constexpr float SpeedBase = 1.1f;
inline constexpr float Zero = 0;
inline constexpr float One = 1;
inline constexpr float GemExchangeCoinRate = 10;  ///< gold coins for a gem

}  // namespace tuskwatch::Constant
