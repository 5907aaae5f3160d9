/*
 * Keeps the purchases, texts and colours that several hero views share, so that the views agree. A
 * purchase goes through `Pay`, which takes the diamonds first. Only then does the hero gain its
 * level or unlock, so a refused payment changes neither.
 */
#include "screens/hero/Heroes.h"

#include <fmt/format.h>

#include "core/text/StringUtils.h"
#include "currency/CurrencyController.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "screens/hero/EvolveHeroPopup.h"

namespace tuskwatch {

namespace {

constexpr int kTiersWithALook = 3;

bool Pay(float cost) {
    if (!CurrencyController::IsEnoughDiamondCoin(cost)) return false;
    FloatVar& diamonds = PlayerModel::PlayerDiamondCoin();
    diamonds.SetValue(diamonds.Value() - cost);
    return true;
}

}  // namespace

bool Heroes::CanAfford(float diamonds) {
    return PlayerModel::PlayerDiamondCoin().Value() >= diamonds;
}

bool Heroes::BuyUpgrade(SOUnitPlayerHexa& hero) {
    if (!Pay(hero.CostUpgrade())) return false;
    hero.UpgradeLevel();
    return true;
}

bool Heroes::BuyUnlock(const SOUnitPlayerHexa& hero) {
    if (!Pay(hero.CostUnlock())) return false;
    hero.unitPlayerInfo.Unlock();
    return true;
}

// Levels count from zero: with ten to a tier, 0, 10 and 20 pass and 9 does not. A setting of zero
// gives false instead of a division by zero.
bool Heroes::IsAtTierLevel(const SOUnitPlayerHexa& hero) {
    const int levelsPerTier = SOPlayerData::Instance()->levelPerUpgrade;
    return levelsPerTier > 0 && hero.CurrentLevel() % levelsPerTier == 0;
}

void Heroes::ShowEvolutionIfDue(const SOUnitPlayerHexa& hero) {
    if (!IsAtTierLevel(hero) || hero.unitPlayerInfo.Tier() >= kTiersWithALook) return;
    // The callback holds a reference, not a copy, so the hero must still exist when the popup has
    // opened.
    EvolveHeroPopup::OpenViewAsync([&hero](EvolveHeroPopup& popup) { popup.Init(hero, false); });
}

Color Heroes::Tint(const SOUnitPlayerHexa& hero) {
    return hero.IsUnlock() ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}

std::string Heroes::PriceText(float diamonds) {
    return fmt::format("{} <sprite=1>", diamonds);
}

std::string Heroes::StatChangeText(float from, float to) {
    return fmt::format("<sprite=0> {}  <color=#9EFF04>>  {}", StringUtils::FormatDmg(from), StringUtils::FormatDmg(to));
}

}  // namespace tuskwatch
