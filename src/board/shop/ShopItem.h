#pragma once

#include <vector>

#include "board/BoardGuide.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseItem;
class Button;
class CanvasGroup;
class CustomSelectButton;
class SlotShopItem;
class Text;

/// The panel between fights: three offers, Reroll and Fight, and the place where a token is sold.
class ShopItem : public Component {
public:
    std::vector<Ref<SlotShopItem>> slotShopItems;
    std::vector<Ref<Transform>> posSlot;  ///< the offers' parents; the middle one is the centre of the sell area
    std::vector<float> sizeOnSlot;        ///< the scale of an offered clock, then of a token
    Ref<Object> views;
    Ref<CanvasGroup> controls;          ///< all of the panel that can be pressed
    Ref<CustomSelectButton> rerollBtn;  ///< selected while the player can afford a reroll
    Ref<Text> costRerollText;
    Ref<Button> fightBtn;
    float sizeX = 0;  ///< half the sell area's width, in world units
    float sizeY = 0;  ///< half its height
    Ref<Object> sellView;
    Ref<Text> sellPriceText;

    /// Opens the first shop of a battle.
    void Init();
    /// The offers come four frames later.
    void ShowViews();
    /// The offers that were not bought are lost.
    void HideViews();
    void OnActiveBtnFight(bool active) const;
    void OnActiveBtnReroll(bool active) const;

    /// It rises with each reroll of the battle.
    int CostReroll() const;
    bool CanReroll() const;

    /// The shape is the player's already, or the gold covers it.
    bool CanPlaceGearItem(const BaseShapeOnGrid& shape) const;
    /// Only what is on the board is sold, and nothing in the first mission.
    static bool CanSell(const BaseShapeOnGrid& shape);
    /// Whether it lies in the sell area.
    bool IsTargetInsideAreaFast(const Transform& target) const;
    /// Buys the item if it is one of the offers.
    void RemoveGearItem(BaseItem& item);

    /// Two frames from now, new offers: the guide's, or else a roll.
    void ActionRoll();
    void RefreshShop();
    void RefreshShopTutorial(const Offers& offers);
    void SpawnItem(const Offers& offers);
    void SpawnItemTutorial(const Offers& offers);
    void DeSpawnItem();
    void SetSize(BaseItem& item) const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void Start() override;

private:
    void Roll();
    void FillSlots(const Offers& offers);
    void ShowButtons() const;
    void ShowRerollPrice();
    bool AcceptsClick() const;
    void OnFightClicked();
    void OnRerollClicked();
    void OnGoldChange();
    void OnStartDrag(BaseShapeOnGrid& shape);
    void OnEndDrag();

    int _countRoll = 0;
    bool _canReroll = false;  ///< the first offers have come
};

}  // namespace tuskwatch
