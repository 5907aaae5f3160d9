/*
 * Checks the shop: what a reroll costs, how an offer is dragged onto the board and paid for, what
 * a slot shows afterwards, and what the wave table lets it roll. The tests set the gold and the
 * shared table first, then act through taps and drops or ask the table directly. The second
 * fixture changes the device's screen to check where the buttons end up.
 */
#include "BoardTest.h"
#include "board/shop/SOShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "data/items/SOShape.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/LayoutRect.h"
#include "ui/buttons/CustomSelectButton.h"
#include "ui/select/CustomSelectViews.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {
namespace {

using testing::Each;
using testing::ElementsAre;

class ShopTest : public BoardTest {
protected:
    static SOShopItem& Table() { return *SOShopItem::Instance(); }
};

TEST_F(ShopTest, TheRerollPriceRisesAcrossWavesAndStartsOverWithEachBattle) {
    Table().baseCostReroll = 5;
    Table().costPerRoll = 3;
    // 23 pays for rolls at 5 and 5 + 3 = 8, which leaves 10. The third would cost 11 and is
    // refused with a popup.
    SetGold(23);
    player.Tap("rerollBtn");
    EXPECT_EQ(Gold(), 18);

    StartEmptyFight();
    BattleController::SetStateBattle(BattleState::EndFight);
    player.Tap("rerollBtn");
    EXPECT_EQ(Gold(), 10);
    Frames(2);
    EXPECT_FALSE(Shop().rerollBtn->IsSelect());

    player.Tap("rerollBtn");
    Wait(0.5f);
    EXPECT_EQ(Gold(), 10);
    EXPECT_TRUE(UIPopup::IsPopupOn());

    BattleController::SetStateBattle(BattleState::None);
    StartBattle();
    EXPECT_EQ(Shop().CostReroll(), 5);
}

TEST_F(ShopTest, AnOfferIsGrabbedByItsOwnCellsAndTheTagsFollowTheGold) {
    // One short of two purchases: buying the first offer leaves cost - 1, so the tag on the third
    // slot has to switch off.
    SetGold(Melee().cost * 2 - 1);
    const CustomSelectViews& tag = *Shop().slotShopItems[2]->viewPrice;
    EXPECT_TRUE(tag.IsSelect());
    // The frame's corner is no part of the offer.
    const Vec2 corner{-125, 90};
    // Start and end are shifted alike, so a grab that succeeded would put the item right on the
    // cell. Only the place of the grab can make this fail.
    Drop(AtSlot(0) + corner, At(kUp) + corner);
    EXPECT_FALSE(Grid().GetNode(kUp)->CurrentBaseItem());
    EXPECT_TRUE(Shop().slotShopItems[0]->Offer());
    Drop(AtSlot(0), At(kUp));
    EXPECT_EQ(&On(kUp).Data(), &Melee());
    EXPECT_FALSE(Shop().slotShopItems[0]->viewPrice->GetObject().IsActive());
    EXPECT_FALSE(tag.IsSelect());
}

TEST_F(ShopTest, ABoughtSlotHidesItsPriceAndKeepsItsFrameUntilARollFillsItAgain) {
    SlotShopItem& slot = *Shop().slotShopItems[0];
    const auto frame = [](const SOBaseHexagonItem& item) {
        return SOShape::Instance()->GetSpriteByRarity(item.rarityType);
    };
    // Offers fill the slots in order, and a null leaves its slot without one.
    Shop().SpawnItem({&BigClock(), &Melee(), nullptr});
    EXPECT_EQ(slot.rarityImage->GetSprite(), frame(BigClock()));

    SetGold(BigClock().cost);
    Drop(AtSlot(0), At(kBeside));
    EXPECT_EQ(slot.Offer(), nullptr);
    EXPECT_FALSE(slot.viewPrice->GetObject().IsActive());
    EXPECT_EQ(slot.rarityImage->GetSprite(), frame(BigClock()));
    Shop().SpawnItem({&Melee(), nullptr, nullptr});
    EXPECT_EQ(slot.rarityImage->GetSprite(), frame(Melee()));
    EXPECT_TRUE(slot.viewPrice->GetObject().IsActive());
}

TEST_F(ShopTest, RollsFollowTheWavesRowAndFallBackToTheFirstHero) {
    using enum HexagonItemType;
    // The rows are out of order on purpose of the check: wave 5 uses row 4 and wave 9 uses row 6,
    // the highest number not above the wave.
    Table().rollRateDataByWaves = {{3, {{Unit, 100}}, {{UnitPlayerType::Special, 100}}, {}},
                                   {6, {{Unit, 0}, {ClockRouter, 100}}, {}, {}},
                                   {4, {{Skill, 100}}, {}, {{RarityType::Legendary, 100}}}};
    const SOBaseHexagonItem* melee = &Melee();
    const SOBaseHexagonItem* range = &Hero(PlayerUnitType::Range);
    Hero(PlayerUnitType::Range).unitPlayerInfo.Unlock();
    // The first wave gives this fixed set, although the first row asks for special heroes.
    EXPECT_THAT(Table().GetItems(1), ElementsAre(melee, range, melee));

    EXPECT_THAT(Table().GetItems(2), Each(melee)) << "no special hero is unlocked";
    Hero(PlayerUnitType::BigRockMan).unitPlayerInfo.Unlock();
    EXPECT_THAT(Table().GetItems(3), Each(&Hero(PlayerUnitType::BigRockMan)));
    EXPECT_THAT(Table().GetItems(5), Each(testing::Field(&SOBaseHexagonItem::rarityType, RarityType::Legendary)));

    // The clock in the centre counts too, so the limit of 2 leaves room for one more. Once that is
    // placed, clocks are no longer offered and the roll falls back to the first hero.
    Grid().maxClock = 2;
    EXPECT_THAT(Table().GetItems(9), Each(&BigClock()));
    Put(BigClock(), kBeside);
    EXPECT_THAT(Table().GetItems(9), Each(melee));
}

TEST_F(ShopTest, WhatTheRatesLeaveOverGoesToTheFirstEntry) {
    std::map<RarityType, int> picks;
    // The rates add up to 50, and the other 50 go to Epic, the first entry. Rare keeps its 30 in
    // 100, about 1200 of 4000 picks; the tolerance is roughly four standard deviations.
    for (int i = 0; i < 4000; ++i) ++picks[SOShopItem::RollRarity({{RarityType::Epic, 20}, {RarityType::Rare, 30}})];
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[RarityType::Rare], 1200, 120);
}

class ShopScreenTest : public BoardTest, public testing::WithParamInterface<std::array<int, 4>> {
protected:
    // The constructor runs before SetUp, so the screen has its size and insets before the board is
    // built.
    ShopScreenTest() {
        const auto [width, height, top, bottom] = GetParam();
        device.screen = {width, height};
        device.insetTop = top;
        device.insetBottom = bottom;
    }
};

TEST_P(ShopScreenTest, TheButtonsLieInsideTheSafeArea) {
    for (const Object* button : {&Shop().fightBtn->GetObject(), &Shop().rerollBtn->GetObject()}) {
        const Rect rect = *ScreenRectOf(*button, button->GetRect().WorldRect());
        // The intersection equals the button's rectangle only if no part of it sticks out.
        EXPECT_EQ(Intersection(rect, device.SafeArea()), rect) << button->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopScreenTest,
                         testing::Values(std::array{1080, 2160, 0, 0}, std::array{1080, 2400, 100, 60}));

}  // namespace
}  // namespace tuskwatch
