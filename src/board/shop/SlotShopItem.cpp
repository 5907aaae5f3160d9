#include "board/shop/SlotShopItem.h"

#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/items/BaseItem.h"
#include "data/items/SOShape.h"
#include "data/model/PlayerModel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "ui/select/CustomSelectViews.h"

namespace tuskwatch {

std::string GoldText(int amount) {
    return fmt::format("{}<sprite=2>", amount);
}

void SlotShopItem::Init(BaseItem* item) {
    _offer = item;
    viewPrice->GetObject().SetActive(item != nullptr);
    // An empty slot keeps the frame of its last offer.
    if (!item) return;
    priceText->SetText(GoldText(item->Cost()));
    viewPrice->SetIsSelect(CanBuy());
    rarityImage->SetSprite(SOShape::Instance()->GetSpriteByRarity(item->Data().rarityType));
}

void SlotShopItem::BuyItem() {
    FloatVar& gold = PlayerModel::PlayerGoldCoin();
    gold.SetValue(gold.Value() - _offer->Cost());
    Init(nullptr);
}

bool SlotShopItem::CanBuy() const {
    return _offer && PlayerModel::PlayerGoldCoin().Value() >= _offer->Cost();
}

void SlotShopItem::OnGoldChange() {
    // Outside a battle the rewards change the gold behind the home screens; the next roll sets the tags anew.
    if (_offer && BattleController::StateBattle() != BattleState::None) viewPrice->SetIsSelect(CanBuy());
}

void SlotShopItem::Describe(Fields& fields) {
    fields("priceText", priceText);
    fields("viewPrice", viewPrice);
    fields("rarityImage", rarityImage);
}

void SlotShopItem::OnEnable() {
    Listen(PlayerModel::PlayerGoldCoin().OnValueChange, &SlotShopItem::OnGoldChange);
}

}  // namespace tuskwatch
