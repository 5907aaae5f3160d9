/*
 * Plays a battle's opening with nothing but what a dump tells, as a script would, and compares the
 * dump with the live game at each step. A dump is a snapshot: it has to be taken again after each
 * action, while the controllers and the player's model show the present state. Points read from it
 * go back to the player as the two ends of a drag.
 */
#include "lab/Dump.h"

#include <set>

#include <gmock/gmock.h>

#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "board/grid/GridController.h"
#include "board/items/BaseItem.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "core/storage/LocalStorageUtils.h"
#include "data/items/SOBaseHexagonItem.h"
#include "data/model/PlayerModel.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using testing::UnorderedElementsAre;

/// A dump's point, where a tap would land.
Vec2 Point(const Value& at) {
    return Sight::Flipped({at.AsList().at(0).AsFloat(), at.AsList().at(1).AsFloat()});
}

// Searches the cells by their own index, not by their order in the list. The result points into
// the dump, so it holds only until that dump is assigned again or goes away; it is null if no cell
// has the index.
const Value* CellOf(const Value& dump, int x, int y) {
    for (const Value& cell : dump.Find("cells")->AsList()) {
        const Value::List& index = cell.Find("cell")->AsList();
        if (index.at(0).AsInt() == x && index.at(1).AsInt() == y) return &cell;
    }
    return nullptr;
}

class DumpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LaunchPastTheTutorial();
        // A fatal assertion leaves only the function that it stands in, so a failed launch has to
        // be noticed here before waiting on.
        if (HasFatalFailure()) return;
        Wait(1);
    }
};

TEST_F(DumpTest, AScriptCanBuyAndPlaceByWhatItReads) {
    player.Tap("fightBtn");
    Wait(1);
    Value dump = Dump();
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.AsObject()) keys.push_back(key);
    // The keys must match exactly, in whatever order, so a key added to the dump has to be added
    // here too.
    EXPECT_THAT(keys, UnorderedElementsAre("state", "map", "mission", "wave", "castle", "characters", "currencies",
                                           "texts", "buttons", "offers", "cells", "hint"));
    // Past every tutorial the hand asks for nothing.
    EXPECT_TRUE(dump["hint"].IsNull());
    EXPECT_EQ(dump["state"].AsText(), "StartBattle");
    EXPECT_EQ(dump["wave"].AsInt(), 1);
    ASSERT_TRUE(dump["castle"].IsNumber());
    EXPECT_EQ(dump["castle"].AsFloat(), BattleController::Instance().CurrentCastle()->MaxHp());
    EXPECT_EQ(dump["currencies"].Find("GoldCoin")->AsFloat(), PlayerModel::PlayerGoldCoin().Value());

    const ShopItem& shop = GridController::Instance().GetShopItem();
    // A copy, because the dump is assigned anew after the drag while the number of offers before
    // it is still needed.
    const Value::List offers = dump["offers"].AsList();
    ASSERT_EQ(offers.size(), shop.slotShopItems.size());
    const BaseItem& first = *shop.slotShopItems[0]->Offer();
    EXPECT_EQ(offers[0].Find("name")->AsText(), first.Data().itemName);
    EXPECT_EQ(offers[0].Find("cost")->AsInt(), first.Cost());

    const GridNodes& cells = GridController::Instance().Cells();
    ASSERT_EQ(dump["cells"].AsList().size(), cells.size());
    EXPECT_EQ(CellOf(dump, 3, 2)->Find("item")->AsText(), "Sundial");
    const auto isActive = [](const Value& cell) { return cell.Find("active")->AsBool(); };
    // Inactive cells are dumped as well: the list is as long as the whole grid, and seven of its
    // cells are active here.
    EXPECT_EQ(std::ranges::count_if(dump["cells"].AsList(), isActive), 7);

    // Dragged from the offer's point to the cell's, it lands there.
    const float gold = PlayerModel::PlayerGoldCoin().Value();
    player.Drag(Point(*offers[0].Find("at")), Point(*CellOf(dump, 3, 3)->Find("at")));
    Wait(0.5f);
    dump = Dump();
    const Value& bought = *CellOf(dump, 3, 3);
    // Checked before use, since stars come with an item: had the drag missed, the pointer would be
    // null.
    ASSERT_TRUE(bought.Find("stars"));
    EXPECT_EQ(bought.Find("item")->AsText(), first.Data().itemName);
    EXPECT_EQ(bought.Find("stars")->AsInt(), 1);
    EXPECT_EQ(dump["currencies"].Find("GoldCoin")->AsFloat(), gold - static_cast<float>(first.Cost()));
    EXPECT_EQ(dump["offers"].AsList().size(), offers.size() - 1);

    // The soldier that it sends out is listed with the enemies.
    player.Tap("fightBtn");
    const auto teams = [] {
        std::set<std::string> named;
        const Value all = Dump();
        // The dump needs a name of its own: a temporary one could be gone before the loop reads
        // its list.
        for (const Value& character : all.Find("characters")->AsList()) named.insert(character.Find("team")->AsText());
        return named;
    };
    // The soldier takes time to appear, so dumps are taken until one of them holds both teams at
    // once.
    EXPECT_TRUE(WaitUntil([&] { return teams() == std::set<std::string>{"Enemy", "Player"}; }));
}

}  // namespace
}  // namespace tuskwatch
