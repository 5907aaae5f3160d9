/*
 * Sells gold for gems. Init works out the offer and must run before the buy button is used, since
 * the purchase relies on the price and amount stored there. Buying checks the gems, takes them and
 * then credits the gold. Init also turns the gem counter on, and OnDisable turns it off however
 * the popup goes away.
 */
#include "currency/NotEnoughCoinPopup.h"

#include "audio/AudioManager.h"
#include "currency/CurrencyController.h"
#include "data/Constant.h"
#include "data/model/PlayerModel.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void NotEnoughCoinPopup::Init(float currentCost, std::string txtDescription) {
    _gemExchangeCoinRate = Constant::GemExchangeCoinRate;
    _coinDeficit = static_cast<int>(std::ceil(currentCost));
    // Rounded up, so part of a gem costs a whole one: for a cost of 95 at 10 gold a gem, 9.5
    // becomes 10 gems, while the gold on offer stays 95.
    _currentGem = static_cast<int>(std::ceil(static_cast<float>(_coinDeficit) / _gemExchangeCoinRate));
    descriptionTxt->SetText(std::move(txtDescription));
    costText->SetText(fmt::format("{}<sprite=0>", _currentGem));
    CurrencyController::Instance().ActiveGemView(true);
}

void NotEnoughCoinPopup::OnBuyBtn() {
    AudioManager::PlayAudio(AudioClipType::Click);
    ActionGemExchangeSteel();
}

void NotEnoughCoinPopup::ActionGemExchangeSteel() {
    if (CurrencyController::IsEnoughGem(static_cast<float>(_currentGem))) {
        FloatVar& gems = PlayerModel::PlayerGem();
        gems.SetValue(gems.Value() - static_cast<float>(_currentGem));
        CurrencyController::AddCurrency(PlayerCurrencyType::GoldCoin, static_cast<float>(_coinDeficit),
                                        myBtnBuy->GetTransform().Position());
    }
    Close();
}

void NotEnoughCoinPopup::OnCloseClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    Close();
}

void NotEnoughCoinPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("myBtnBuy", myBtnBuy);
    fields("costText", costText);
    fields("descriptionTxt", descriptionTxt);
    fields("closeBtn", closeBtn);
}

void NotEnoughCoinPopup::Start() {
    closeBtn->onClick.AddListener(this, &NotEnoughCoinPopup::OnCloseClick);
    myBtnBuy->onClick.AddListener(this, &NotEnoughCoinPopup::OnBuyBtn);
}

void NotEnoughCoinPopup::OnDisable() {
    // Existing can give null, so the popup may be disabled when there is no controller left.
    if (CurrencyController* currencies = CurrencyController::Existing()) currencies->ActiveGemView(false);
}

}  // namespace tuskwatch
