/*
 * Checks whether the player can pay, adds to balances and decides which currency counters are on
 * screen. The balances live in PlayerModel; the controller holds only the counter views. The
 * IsEnough methods spend nothing: they return the answer and, on a refusal, tell the player.
 * Battle start and end events switch the counters between their home and battle layouts.
 */
#include "currency/CurrencyController.h"

#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "currency/NotEnoughCoinPopup.h"
#include "currency/PlayerCurrencyView.h"
#include "data/model/PlayerModel.h"
#include "engine/scene/Fields.h"
#include "ui/messages/Toast.h"

namespace tuskwatch {
namespace {

// A cost equal to the balance is covered. The refusal is shown here, so callers need no message of
// their own.
bool Covers(const FloatVar& owned, float cost, const char* refusal) {
    if (cost <= owned.Value()) return true;
    Toast::Show(refusal);
    return false;
}

}  // namespace

bool CurrencyController::IsEnoughGem(float value) {
    return Covers(PlayerModel::PlayerGem(), value, "Not enough Gem");
}

bool CurrencyController::IsEnoughDiamondCoin(float value) {
    return Covers(PlayerModel::PlayerDiamondCoin(), value, "Not enough Diamond");
}

bool CurrencyController::IsEnoughGreenCoin(float value) {
    return Covers(PlayerModel::PlayerGreenCoin(), value, "Not enough Screw");
}

bool CurrencyController::IsEnoughGoldCoin(float value) {
    if (value <= PlayerModel::PlayerGoldCoin().Value()) return true;
    // Gold offers a popup in place of a toast. The value is captured by copy, since the callback
    // may run after this method has returned.
    NotEnoughCoinPopup::OpenViewAsync(
        [value](NotEnoughCoinPopup& popup) { popup.Init(value, "Using <size=53><sprite index=0></size> instead"); });
    return false;
}

void CurrencyController::AddCurrency(PlayerCurrencyType type, float amount, Vec2 position, bool isWorldSpace,
                                     bool useWorldSpace) {
    // A type that PlayerModel does not hold is ignored.
    if (!PlayerModel::PlayerCurrencies().contains(type)) return;
    if (isWorldSpace || useWorldSpace) position = CameraController::WorldToUILocalPosition(position);
    // The counter gets its effect position before the balance changes, so anything that reacts to
    // the new value finds it in place. Either flag converts the position, but only isWorldSpace is
    // passed on.
    if (PlayerCurrencyView* counter = Instance().CounterOf(type)) counter->SetPosSpawnEffect(position, isWorldSpace);
    FloatVar& owned = PlayerModel::Currency(type);
    owned.SetValue(owned.Value() + amount);
}

void CurrencyController::ActiveGemView(bool active) {
    if (gem) gem->GetObject().SetActive(active);
}

void CurrencyController::Describe(Fields& fields) {
    fields("gem", gem);
    fields("diamondCoin", diamondCoin);
    fields("goldCoin", goldCoin);
    fields("greenCoin", greenCoin);
    fields.Required("gemPosAtHome", gemPosAtHome);
    fields.Required("gemPosInBattle", gemPosInBattle);
}

void CurrencyController::Check(Checker& checker) const {
    for (const PlayerCurrencyType type : ValuesOf<PlayerCurrencyType>()) {
        // Catches counters assigned to the wrong field: a gold counter in the gem field is
        // reported under Gem.
        checker.Require(CounterOf(type)->type == type, NameOf(type), "has the counter of another currency");
    }
}

void CurrencyController::OnEnable() {
    // Begins in the home layout; the two battle events then drive every later change.
    ShowCounters(false);
    Listen(BattleController::OnStartBattle(), [this] { ShowCounters(true); });
    Listen(BattleController::OnEndBattle(), [this] { ShowCounters(false); });
}

PlayerCurrencyView* CurrencyController::CounterOf(PlayerCurrencyType type) const {
    switch (type) {
        case PlayerCurrencyType::Gem: return gem;
        case PlayerCurrencyType::DiamondCoin: return diamondCoin;
        case PlayerCurrencyType::GreenCoin: return greenCoin;
        case PlayerCurrencyType::GoldCoin: return goldCoin;
    }
    return nullptr;
}

void CurrencyController::ShowCounters(bool inBattle) {
    // A controller that was made on first use, outside the main scene, has no counters.
    if (!gem) return;
    // The gem counter is moved even though battle hides it, so that ActiveGemView(true) during a
    // battle shows it at gemPosInBattle. Gold is shown only in battle, diamonds only outside it,
    // and green coins in neither.
    gem->GetRect().SetAnchoredPosition(inBattle ? gemPosInBattle : gemPosAtHome);
    gem->GetObject().SetActive(!inBattle);
    diamondCoin->GetObject().SetActive(!inBattle);
    greenCoin->GetObject().SetActive(false);
    goldCoin->GetObject().SetActive(inBattle);
}

}  // namespace tuskwatch
