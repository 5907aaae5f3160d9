#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/GridController.h"
#include "board/items/ItemClock.h"
#include "board/items/ItemUnit.h"
#include "board/shop/ShopItem.h"
#include "data/player/SOPlayerData.h"
#include "support/GameTest.h"

namespace tuskwatch {

// The first clock's cell, and its ring in the order that the hand passes it.
inline constexpr Vec2Int kCenter{3, 2}, kUp{3, 3}, kUpRight{4, 3}, kDownRight{4, 2}, kDown{3, 1}, kDownLeft{2, 2},
    kUpLeft{2, 3};
/// A clock here shares `kUpRight` and `kDownRight` with the first.
inline constexpr Vec2Int kBeside{5, 2};

/// The real game, past its first mission, in the first shop of a battle.
class BoardTest : public GameTest {
protected:
    void SetUp() override;
    void StartBattle();
    /// Starts a fight to which no enemy comes.
    void StartEmptyFight();

    static GridController& Grid() { return GridController::Instance(); }
    static ShopItem& Shop() { return Grid().GetShopItem(); }
    static SOUnitPlayerHexa& Hero(PlayerUnitType type) { return *SOPlayerData::Instance()->UnitInfos().at(type); }
    static SOUnitPlayerHexa& Melee() { return Hero(PlayerUnitType::Melee); }
    static SOSkillHexa& Skill(SkillType type) { return *SOPlayerData::Instance()->GetClockItem(type); }
    static SOClockItem& BigClock() { return *SOPlayerData::Instance()->GetClockItem(ClockItemType::Big); }
    static float Gold();
    static void SetGold(float gold);

    // Screen points.
    static Vec2 At(Vec2Int cell);
    static Vec2 AtSlot(int slot);

    template <class Item = BaseItem>
    static Item& On(Vec2Int cell) {
        return dynamic_cast<Item&>(*Ref(Grid().GetNode(cell)->CurrentBaseItem()));
    }
    static bool IsFree(Vec2Int cell) { return !Grid().GetNode(cell)->IsHaveItem(); }

    /// Drags, and waits until everything has landed.
    void Drop(Vec2 from, Vec2 to);
    /// A gift, by way of the shop.
    template <class Item = BaseItem>
    Item& Put(const SOBaseHexagonItem& item, Vec2Int cell) {
        Give(item, cell);
        return On<Item>(cell);
    }
    /// As a clock's hand would.
    static void Fire(Vec2Int cell) { ItemClock::OnTriggerLock().Dispatch(*Grid().GetNode(cell)); }

private:
    void Give(const SOBaseHexagonItem& item, Vec2Int cell);
};

}  // namespace tuskwatch
