#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseItem;
class CustomSelectViews;
class Image;
class Text;

/// An amount of gold as the shop writes it: the number and a coin.
std::string GoldText(int amount);

/// One slot of the shop: the frame and price tag of an offer.
class SlotShopItem : public Component {
public:
    Ref<Text> priceText;
    Ref<CustomSelectViews> viewPrice;  ///< selected while the player can afford the offer
    Ref<Image> rarityImage;

    /// Null empties it.
    void Init(BaseItem* item);
    /// Takes the price from the gold and empties the slot.
    void BuyItem();

    /// Null when it is empty.
    BaseItem* Offer() const { return _offer; }
    bool CanBuy() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnGoldChange();

    BaseItem* _offer = nullptr;
};

}  // namespace tuskwatch
