#pragma once

#include "core/singleton/MonoSingleton.h"
#include "data/model/PlayerCurrencyType.h"

namespace tuskwatch {

class PlayerCurrencyView;

/// Where the game asks whether the player can pay, and grants currency. It shows the counters that matter: gold in a
/// battle, gems and diamonds at home.
class CurrencyController : public MonoSingleton<CurrencyController> {
public:
    Ref<PlayerCurrencyView> gem;
    Ref<PlayerCurrencyView> diamondCoin;
    Ref<PlayerCurrencyView> goldCoin;
    Ref<PlayerCurrencyView> greenCoin;
    Vec2 gemPosAtHome{0};    ///< the gem counter's anchored position
    Vec2 gemPosInBattle{0};  ///< clear of the gold counter, the losses rising to it, and the wave text

    /// When there is too little, these say so in a toast.
    static bool IsEnoughGem(float value);
    static bool IsEnoughDiamondCoin(float value);
    static bool IsEnoughGreenCoin(float value);
    /// When there is too little, offers the whole of `value` for gems.
    static bool IsEnoughGoldCoin(float value);

    /// Saves the gain at once; if its counter shows, coins fly there from `position`. That is a point of the interface,
    /// or with either flag one of the battle's camera. With `isWorldSpace`, gold flies as loot does: without
    /// scattering.
    static void AddCurrency(PlayerCurrencyType type, float amount, Vec2 position = Vec2{0}, bool isWorldSpace = false,
                            bool useWorldSpace = false);

    void ActiveGemView(bool active);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

private:
    PlayerCurrencyView* CounterOf(PlayerCurrencyType type) const;
    void ShowCounters(bool inBattle);
};

}  // namespace tuskwatch
