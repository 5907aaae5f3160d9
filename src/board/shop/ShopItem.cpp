/*
 * Runs the shop panel through a battle: it opens after a fight, fills its slots and closes when
 * the next fight starts. Each set of offers goes through ActionRoll, which waits two frames before
 * Roll picks the guide's offers or random ones; FillSlots then clears the old offers and spawns
 * the new. _countRoll drives the reroll price, and _canReroll holds back both buttons until offers
 * have come once. Drag signals open and close the sell view, while gold changes only renew the
 * look of the reroll button.
 */
#include "board/shop/ShopItem.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "board/BoardRules.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/grid/GridController.h"
#include "board/items/BaseItem.h"
#include "board/shop/SOShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "core/extension/Waits.h"
#include "core/pool/WzPool.h"
#include "currency/CurrencyController.h"
#include "data/model/PlayerModel.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/CustomSelectButton.h"
#include "ui/messages/Toast.h"

namespace tuskwatch {

void ShopItem::Init() {
    // Goes first because ShowViews works out the price from it.
    _countRoll = 0;
    ShowViews();
    sellView->SetActive(false);
}

void ShopItem::ShowViews() {
    ShowRerollPrice();
    controls->SetBlocksRaycasts(BoardRules::IsBuildingTime());
    views->SetActive(true);
    // ActionRoll waits two more frames by itself, which makes four in all before the offers come.
    GameExtension::Wait2NewFrame(this, [this] { ActionRoll(); });
}

void ShopItem::HideViews() {
    // Also runs when the battle ends. Slots that are already empty are passed over, so a second
    // call does no harm.
    DeSpawnItem();
    views->SetActive(false);
}

void ShopItem::OnActiveBtnFight(bool active) const {
    fightBtn->GetObject().SetActive(active);
}

void ShopItem::OnActiveBtnReroll(bool active) const {
    rerollBtn->GetObject().SetActive(active);
}

void ShopItem::ShowButtons() const {
    OnActiveBtnFight(true);
    OnActiveBtnReroll(true);
}

int ShopItem::CostReroll() const {
    const SOShopItem& data = *SOShopItem::Instance();
    // With a base of 10 and a step of 5, the first reroll costs 10 and the third 20.
    return data.baseCostReroll + _countRoll * data.costPerRoll;
}

bool ShopItem::CanReroll() const {
    return PlayerModel::PlayerGoldCoin().Value() >= CostReroll();
}

void ShopItem::ShowRerollPrice() {
    costRerollText->SetText(GoldText(CostReroll()));
    rerollBtn->SetIsSelect(CanReroll());
}

bool ShopItem::CanPlaceGearItem(const BaseShapeOnGrid& shape) const {
    return shape.IsHaveNode() || PlayerModel::PlayerGoldCoin().Value() >= shape.PriceItem();
}

bool ShopItem::CanSell(const BaseShapeOnGrid& shape) {
    return shape.IsHaveNode() && !BoardRules::IsFirstMission();
}

bool ShopItem::IsTargetInsideAreaFast(const Transform& target) const {
    // With the middle anchor at x = 10 and sizeX = 3, the area runs from 7 to 13.
    const Vec2 center = posSlot[1]->Position();
    const Vec2 reach{sizeX, sizeY};
    return Rect{center - reach, center + reach}.Contains(target.Position());
}

void ShopItem::RemoveGearItem(BaseItem& item) {
    for (SlotShopItem* slot : slotShopItems) {
        // Compared by address: an item that is not on offer matches no slot, and nothing happens.
        if (slot->Offer() != &item) continue;
        slot->BuyItem();
        // An item that went into a merge is inactive by now and must not be hung on the board. One
        // that was placed leaves its shop anchor for the board's holder.
        const bool mergedAway = !item.GetObject().IsActiveSelf();
        if (!mergedAway) item.GetTransform().SetParent(&GridController::Instance().ItemHolder());
    }
}

void ShopItem::ActionRoll() {
    GameExtension::Wait2NewFrame(this, [this] { Roll(); });
}

void ShopItem::Roll() {
    // Outside the first mission, or when the guide has no offers for this step, the usual roll
    // applies.
    const std::optional<Offers> instructed =
        BoardRules::IsFirstMission() ? BoardGuide::Current().InstructedOffers() : std::nullopt;
    if (instructed) {
        RefreshShopTutorial(*instructed);
    } else {
        RefreshShop();
    }
    ShowRerollPrice();
}

void ShopItem::RefreshShop() {
    SpawnItem(SOShopItem::Instance()->GetItems(BattleController::Instance().CurrentWave()));
    _canReroll = true;
}

void ShopItem::RefreshShopTutorial(const Offers& offers) {
    SpawnItemTutorial(offers);
    _canReroll = true;
}

void ShopItem::SpawnItem(const Offers& offers) {
    ShowButtons();
    FillSlots(offers);
}

void ShopItem::SpawnItemTutorial(const Offers& offers) {
    FillSlots(offers);
    // Has to follow FillSlots, since the guide's targets are the shapes that were just spawned.
    for (const SlotShopItem* slot : slotShopItems) {
        if (slot->Offer()) BoardGuide::Current().AddItemTarget(slot->Offer()->CurrentShape());
    }
    // Unlike SpawnItem, this shows the buttons late and only if the guide allows them at that
    // moment.
    GameExtension::Wait2NewFrame(this, [this] {
        if (BoardGuide::Current().AllowsShopButtons()) ShowButtons();
    });
}

void ShopItem::FillSlots(const Offers& offers) {
    DeSpawnItem();
    for (size_t i = 0; i < offers.size(); ++i) {
        // A null offer leaves its slot empty, as DeSpawnItem has just set it.
        if (!offers[i]) continue;
        BaseItem& item = *WzPool::Spawn(offers[i]->itemMono, posSlot.at(i));
        // A pooled item needs its data before the slot takes it and SetSize asks for its shape.
        item.Init(*offers[i]);
        slotShopItems[i]->Init(&item);
        SetSize(item);
    }
}

void ShopItem::DeSpawnItem() {
    for (SlotShopItem* slot : slotShopItems) {
        if (const BaseItem* offer = slot->Offer()) {
            // An offer can be picked up in the frames before a roll that has been paid for.
            if (offer->CurrentShape().IsDragging()) GridController::Instance().dragDrop->CancelDrag();
            offer->CurrentShape().ReMoveShape();
        }
        // Clears the slot even without an offer, so that none keeps pointing to a removed item.
        slot->Init(nullptr);
    }
}

void ShopItem::SetSize(BaseItem& item) const {
    const float size = sizeOnSlot[item.CurrentShape().IsClock() ? 0 : 1];
    item.GetTransform().SetLocalScale(size);
    // The offset is scaled with the item so that its PositionOnShop point lands on the anchor. At
    // a scale of 0.5, a point at x = 0.4 puts the item at x = -0.2.
    item.GetTransform().SetLocalPosition(-size * item.PositionOnShop());
}

bool ShopItem::AcceptsClick() const {
    // The sound comes before the tests, so a refused click is heard too.
    AudioManager::PlayAudio(AudioClipType::Click);
    if (!BoardRules::IsBuildingTime()) return false;
    if (!_canReroll) Toast::Show("Wait roll");
    // A click during a drag is refused without a message.
    return _canReroll && !GridController::Instance().IsDragging();
}

void ShopItem::OnFightClicked() {
    if (AcceptsClick()) BattleController::SetStateBattle(BattleState::Fight);
}

void ShopItem::OnRerollClicked() {
    const auto cost = static_cast<float>(CostReroll());
    // AcceptsClick is asked first, so the gold is not looked at for a click that is refused
    // anyway.
    if (!AcceptsClick() || !CurrencyController::IsEnoughGoldCoin(cost)) return;
    FloatVar& gold = PlayerModel::PlayerGoldCoin();
    gold.SetValue(gold.Value() - cost);
    // Raised only after the price was paid, so this reroll costs the old amount. Roll shows the
    // new price two frames later.
    ++_countRoll;
    ActionRoll();
}

void ShopItem::OnGoldChange() {
    rerollBtn->SetIsSelect(CanReroll());
}

void ShopItem::OnStartDrag(BaseShapeOnGrid& shape) {
    // An offer that is not yet on the board never opens the sell view.
    if (!CanSell(shape)) return;
    sellView->SetActive(true);
    sellPriceText->SetText("Sell for " + GoldText(shape.GetBaseItem().SalePrice()));
}

void ShopItem::OnEndDrag() {
    // Runs after drags that did not open the view as well; hiding it again changes nothing.
    sellView->SetActive(false);
}

void ShopItem::Describe(Fields& fields) {
    fields("slotShopItems", slotShopItems);
    fields("posSlot", posSlot);
    fields("sizeOnSlot", sizeOnSlot);
    fields("views", views);
    fields("controls", controls);
    fields("rerollBtn", rerollBtn);
    fields("costRerollText", costRerollText);
    fields("fightBtn", fightBtn);
    fields.Required("sizeX", sizeX);
    fields.Required("sizeY", sizeY);
    fields("sellView", sellView);
    fields("sellPriceText", sellPriceText);
}

void ShopItem::Check(Checker& checker) const {
    // FillSlots uses one index for offers, slots and anchors, so the counts have to agree.
    checker.Require(slotShopItems.size() == SOShopItem::kSlots, "slotShopItems", "needs one slot for each offer");
    checker.Require(posSlot.size() == SOShopItem::kSlots, "posSlot", "needs one anchor for each offer");
    checker.Require(sizeOnSlot.size() == 2, "sizeOnSlot", "needs a clock's scale and a token's");
}

void ShopItem::OnEnable() {
    // Covers each shop after a fight; the first one of a battle is opened by Init.
    Listen(BattleController::OnEndFight(), &ShopItem::ShowViews);
    Listen(BattleController::OnStartFight(), &ShopItem::HideViews);
    Listen(BattleController::OnEndBattle(), &ShopItem::HideViews);
    Listen(PlayerModel::PlayerGoldCoin().OnValueChange, &ShopItem::OnGoldChange);
    Listen(DragDrop::OnStartDrag(), &ShopItem::OnStartDrag);
    Listen(DragDrop::OnEndDrag(), &ShopItem::OnEndDrag);
}

void ShopItem::Start() {
    fightBtn->onClick.AddListener(this, &ShopItem::OnFightClicked);
    rerollBtn->btn->onClick.AddListener(this, &ShopItem::OnRerollClicked);
}

}  // namespace tuskwatch
