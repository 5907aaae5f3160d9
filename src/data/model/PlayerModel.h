/*
 * Gives static access to the campaign progress and to one float variable per currency, all held in
 * the singleton. The named getters go through `Currency`, which goes through `PlayerCurrencies`,
 * so whichever is called first builds the map.
 */
#pragma once

#include <map>
#include <optional>

#include "core/singleton/Singleton.h"
#include "data/model/PlayerCurrencyType.h"
#include "data/model/PlayerProgressData.h"
#include "data/model/SettingVar.h"

namespace tuskwatch {

/// The player's saved progress and currencies.
class PlayerModel : public Singleton<PlayerModel> {
public:
    using Currencies = std::map<PlayerCurrencyType, FloatVar>;

    static PlayerProgressData& ProgressData();

    static Currencies& PlayerCurrencies();
    // `at` throws for a type without an entry; `PlayerCurrencies` makes one for each value of the
    // enum.
    static FloatVar& Currency(PlayerCurrencyType type) { return PlayerCurrencies().at(type); }
    static FloatVar& PlayerGem() { return Currency(PlayerCurrencyType::Gem); }
    static FloatVar& PlayerDiamondCoin() { return Currency(PlayerCurrencyType::DiamondCoin); }
    static FloatVar& PlayerGreenCoin() { return Currency(PlayerCurrencyType::GreenCoin); }
    static FloatVar& PlayerGoldCoin() { return Currency(PlayerCurrencyType::GoldCoin); }

private:
    // Empty until `ProgressData` is first called.
    std::optional<PlayerProgressData> _gamePlayData;
    Currencies _pCurrencies;
};

}  // namespace tuskwatch
