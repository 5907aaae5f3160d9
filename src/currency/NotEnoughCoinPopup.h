#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

/// Offers the gold for a payment in exchange for gems. The gem counter shows for as long as it does.
class NotEnoughCoinPopup : public UIPopupOf<NotEnoughCoinPopup> {
public:
    Ref<Button> myBtnBuy;
    Ref<Text> costText;
    Ref<Text> descriptionTxt;
    Ref<Button> closeBtn;

    /// The offer is the whole cost, whatever gold the player has.
    void Init(float currentCost, std::string txtDescription);
    void OnBuyBtn();
    /// Buys, if the gems suffice, and closes either way.
    void ActionGemExchangeSteel();
    void OnCloseClick();

    void Describe(Fields& fields) override;
    void Start() override;
    void OnDisable() override;

private:
    int _currentGem = 0;             ///< the price
    int _coinDeficit = 0;            ///< the gold on offer
    float _gemExchangeCoinRate = 0;  ///< gold coins for a gem
};

}  // namespace tuskwatch
