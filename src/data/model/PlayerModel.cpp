/*
 * Builds the player's progress and currencies on first use; later calls return the same objects by
 * reference.
 */
#include "data/model/PlayerModel.h"

#include "data/Constant.h"

namespace tuskwatch {

PlayerProgressData& PlayerModel::ProgressData() {
    std::optional<PlayerProgressData>& progress = Instance()._gamePlayData;
    if (!progress) progress = PlayerProgressData::Create();
    return *progress;
}

PlayerModel::Currencies& PlayerModel::PlayerCurrencies() {
    Currencies& currencies = Instance()._pCurrencies;
    // An empty map means not built yet. Once filled it has an entry for every currency, each saved
    // under its own key.
    if (currencies.empty()) {
        for (const PlayerCurrencyType type : ValuesOf<PlayerCurrencyType>()) {
            currencies.try_emplace(type, fmt::format("{}_{}", Constant::CurrencyKey, NameOf(type)), 0.0f);
        }
    }
    return currencies;
}

}  // namespace tuskwatch
