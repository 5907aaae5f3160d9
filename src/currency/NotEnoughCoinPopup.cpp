#include "currency/NotEnoughCoinPopup.h"

#include "audio/AudioManager.h"
#include "currency/CurrencyController.h"
#include "data/Constant.h"
#include "data/model/PlayerModel.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void NotEnoughCoinPopup::Init(float currentCost, std::string txtDescription) {
    _coinDeficit = std::ceil(currentCost);
    _currentGem = std::ceil(_coinDeficit / Constant::GemExchangeCoinRate);
    descriptionTxt->SetText(std::move(txtDescription));
    amountText->SetText(fmt::format("+{:.0f}", _coinDeficit));
    costText->SetText(fmt::format("{:.0f}<sprite=0>", _currentGem));
    CurrencyController::Instance().ActiveGemView(true);
}

void NotEnoughCoinPopup::OnBuyBtn() {
    AudioManager::PlayAudio(AudioClipType::Click);
    ActionGemExchangeSteel();
}

void NotEnoughCoinPopup::ActionGemExchangeSteel() {
    if (CurrencyController::IsEnoughGem(_currentGem)) {
        FloatVar& gems = PlayerModel::PlayerGem();
        gems.SetValue(gems.Value() - _currentGem);
        CurrencyController::AddCurrency(PlayerCurrencyType::GoldCoin, _coinDeficit,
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
    fields("amountText", amountText);
    fields("descriptionTxt", descriptionTxt);
    fields("closeBtn", closeBtn);
}

void NotEnoughCoinPopup::Start() {
    closeBtn->onClick.AddListener(this, &NotEnoughCoinPopup::OnCloseClick);
    myBtnBuy->onClick.AddListener(this, &NotEnoughCoinPopup::OnBuyBtn);
}

void NotEnoughCoinPopup::OnDisable() {
    if (CurrencyController* currencies = CurrencyController::Existing()) currencies->ActiveGemView(false);
}

}  // namespace tuskwatch
