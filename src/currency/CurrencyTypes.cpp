/*
 * Registers the currency controller, the counter, the coin spawner and the exchange popup with the
 * given registry in one call.
 */
#include "currency/CurrencyTypes.h"

#include "currency/CurrencyController.h"
#include "currency/CurrencyMoveSpawner.h"
#include "currency/NotEnoughCoinPopup.h"
#include "currency/PlayerCurrencyView.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterCurrencyTypes(Types& types) {
    types.Add<CurrencyController, CurrencyMoveSpawner, NotEnoughCoinPopup, PlayerCurrencyView>();
}

}  // namespace tuskwatch
