#pragma once

#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseItem;
class CustomSelectViews;
class Image;
class Sprite;
class Text;

/// An amount of gold as the shop writes it: the number and a coin.
std::string GoldText(int amount);

/// One slot of the shop: the frame and price tag of an offer. A press anywhere on it picks the offer up.
class SlotShopItem : public Component, public IPointerDownHandler {
public:
    Ref<Text> priceText;
    Ref<CustomSelectViews> viewPrice;  ///< selected while the player can afford the offer
    Ref<Image> rarityImage;
    Ref<Object> clockGround;              ///< shown under a clock's ring; optional
    const Sprite* emptySprite = nullptr;  ///< the frame of an empty slot; optional
    Ref<Object> emptyMark;                ///< shown over an empty slot; optional

    /// Null empties it.
    void Init(BaseItem* item);
    /// Takes the price from the gold and empties the slot.
    void BuyItem();

    /// Null when it is empty.
    BaseItem* Offer() const { return _offer; }
    bool CanBuy() const;

    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnGoldChange();

    BaseItem* _offer = nullptr;
};

}  // namespace tuskwatch
