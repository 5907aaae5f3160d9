/*
 * Drags tokens, clocks and offers by screen input and checks the board, the gold and the shop
 * afterwards. A test arranges pieces through shop gifts, lays out an offer, drags, waits for the
 * landing and compares the board as a list of letters, cells and stars. The large table fixes the
 * order in which a drop is resolved; the other tests cover what happens while a shape is held or
 * still landing, and when the board must not react. Prices are set in the fixture, so the expected
 * gold can be worked out from this code alone.
 */
#include "BoardTest.h"
#include "battle/BaseCastle.h"
#include "battle/CameraController.h"
#include "board/grid/NodeOnItem.h"
#include "board/shop/SlotShopItem.h"
#include "data/items/SOShape.h"
#include "data/model/PlayerModel.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {
namespace {

using testing::UnorderedElementsAreArray;

constexpr Vec2Int kShop{-1, -1};  ///< as a source the first offer; as a target the sell area
// Stands for a point in the battle lane and, like `kShop`, is compared before any cell is looked
// up, as the grid has no such cell.
constexpr Vec2Int kLane{-2, -2};

/// An item by its letter, its cell and its stars.
struct Piece {
    char kind;
    Vec2Int cell;
    int stars = 1;

    bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by its name and prints a piece in a failure as, for instance, "m2 at 3,3".
void PrintTo(const Piece& piece, std::ostream* out) {
    *out << fmt::format("{}{} at {},{}", piece.kind, piece.stars, piece.cell.x, piece.cell.y);
}

class DropTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        const auto priced = [](SOBaseHexagonItem& item, int cost) {
            item.cost = cost;
            return &item;
        };
        // The letters are the keys by which the tables name items. `Pieces` searches the same map
        // backwards, so each item may stand here only once.
        items = {{'m', priced(Melee(), 15)},
                 {'r', priced(Hero(PlayerUnitType::Range), 20)},
                 {'M', priced(Hero(PlayerUnitType::MammothRider), 40)},
                 {'s', priced(Skill(SkillType::BigRock), 25)},
                 {'C', priced(BigClock(), 30)}};
    }

    // Pieces are placed in the given order, which matters: a clock has to come before a token that
    // stands on its ring.
    void Arrange(const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            BaseItem& item = Put(*items.at(piece.kind), piece.cell);
            // A new hero has one star, so three stars take two level-ups. More than one star on
            // anything but a hero throws at the cast.
            for (int star = 1; star < piece.stars; ++star) dynamic_cast<ItemUnit&>(item).LevelUp();
        }
    }

    /// All but the first clock. Each has to stand on its cell at full size, and be that cell's occupant.
    std::vector<Piece> Pieces() const {
        std::vector<Piece> pieces;
        for (const BaseShapeOnGrid* shape : Grid().ShapeItems()) {
            // The first clock is the one that cannot be dragged, which is how it is told from a
            // clock that a test placed.
            if (shape->IsLockDrag()) continue;
            const BaseItem& item = shape->GetBaseItem();
            // A clock covers several cells, and the first of them is its centre, the cell by which
            // the tables name it.
            const GridNode& cell = *shape->CurrentNodes().front();
            EXPECT_EQ(cell.CurrentBaseItem(), &item);
            EXPECT_LT(glm::distance(item.GetTransform().Position(), cell.GetTransform().Position()), 1e-3f);
            EXPECT_EQ(item.GetTransform().Scale(), Vec2{1});
            const auto* unit = dynamic_cast<const ItemUnit*>(&item);
            // Looks the letter up by the address of the item's data. Stars are one more than the
            // level, which starts at 0.
            const auto named = std::ranges::find(items, &item.Data(), [](const auto& entry) { return entry.second; });
            pieces.push_back({named->first, cell.NodeIndex(), unit ? unit->CurrentLevel() + 1 : 1});
        }
        return pieces;
    }

    /// Press, move and release in three frames: over well before the shape has landed.
    void Flick(Vec2 from, Vec2 to) {
        player.Press(from);
        player.Move(to);
        player.Release(to);
    }

    std::map<char, const SOBaseHexagonItem*> items;
};

TEST_F(DropTest, EachDropResolvesInTheFixedOrderAndGoldIsExact) {
    const struct {
        const char* name;
        std::vector<Piece> before;
        // Laid out in every case, even when the drag starts on the board, so that a move or sale
        // can be seen to leave the offer alone.
        char offer;
        // For a clock these are the cell grabbed and the cell it is dropped on, not its centre.
        // Grabbed at 4,3 and dropped at 4,2, a clock centred on 5,2 moves to 5,1.
        Vec2Int from, to;
        // A sale pays half the price, rounded up, for each star: a hero of price 15 with three
        // stars brings 3 * 8 = 24, so 1 becomes 25. A skill of price 25 brings 13.
        float gold, goldAfter;
        // An empty list differs from none: it says that the board has to be empty afterwards, as
        // after a sale.
        std::optional<std::vector<Piece>> after;  ///< none: nothing changes
    } drops[] = {
        {"buy with the exact gold", {}, 'm', kShop, kUp, 15, 0, {{{'m', kUp}}}},
        {"one coin short", {}, 'm', kShop, kUp, 14, 14, {}},
        {"outside every ring", {}, 'm', kShop, {0, 0}, 50, 50, {}},
        {"off the board", {}, 'm', kShop, kLane, 50, 50, {}},
        {"on a clock's centre", {}, 'm', kShop, kCenter, 50, 50, {}},
        {"an offer is not sold", {}, 'm', kShop, kShop, 50, 50, {}},
        {"an offer does not swap", {{'r', kUp}}, 'm', kShop, kUp, 50, 50, {}},
        {"an offer merges", {{'m', kUp}}, 'm', kShop, kUp, 50, 35, {{{'m', kUp, 2}}}},
        {"gold comes before a merge", {{'m', kUp}}, 'm', kShop, kUp, 14, 14, {}},
        {"moving is free", {{'m', kUp}}, 'm', kUp, kDown, 0, 0, {{{'m', kDown}}}},
        {"onto its own cell", {{'m', kUp}}, 'm', kUp, kUp, 0, 0, {}},
        {"merge before swap", {{'m', kUp, 3}, {'m', kDown, 3}}, 'm', kUp, kDown, 0, 0, {{{'m', kDown, 4}}}},
        {"unequal stars swap", {{'m', kUp, 2}, {'m', kDown}}, 'm', kUp, kDown, 0, 0, {{{'m', kDown, 2}, {'m', kUp}}}},
        {"a hero swaps with a skill", {{'m', kUp}, {'s', kDown}}, 'm', kUp, kDown, 0, 0, {{{'m', kDown}, {'s', kUp}}}},
        {"four stars merge no further", {{'m', kUp, 4}, {'m', kDown, 4}}, 'm', kUp, kDown, 0, 0, {}},
        {"special heroes never merge", {{'M', kUp}}, 'M', kShop, kUp, 50, 50, {}},
        {"no swap with a clock", {{'m', kUp}}, 'm', kUp, kCenter, 0, 0, {}},
        {"sell: half, rounded up, a star", {{'m', kUp, 3}}, 'm', kUp, kShop, 1, 25, std::vector<Piece>{}},
        {"sell a skill", {{'s', kUp}}, 'm', kUp, kShop, 0, 13, std::vector<Piece>{}},
        {"a clock, over a token", {{'m', kUpRight}}, 'C', kShop, kBeside, 31, 1, {{{'m', kUpRight}, {'C', kBeside}}}},
        {"a clock's centre on a token", {{'m', kUpRight}}, 'C', kShop, kUpRight, 50, 50, {}},
        {"a clock over the edge", {}, 'C', kShop, {4, 4}, 50, 50, {}},
        {"a clock that shares one cell", {}, 'C', kShop, {1, 1}, 50, 20, {{{'C', {1, 1}}}}},
        {"a token stays behind",
         {{'C', kBeside}, {'m', {6, 2}}},
         'm',
         kBeside,
         {1, 2},
         0,
         0,
         {{{'C', {1, 2}}, {'m', {6, 2}}}}},
        {"a clock by a shared cell", {{'C', kBeside}}, 'm', kUpRight, kDownRight, 0, 0, {{{'C', {5, 1}}}}},
        {"sell a clock", {{'C', kBeside}}, 'm', kBeside, kShop, 0, 15, std::vector<Piece>{}},
        {"the first clock is locked", {}, 'm', kCenter, kShop, 0, 0, {}},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        // Leaving the battle and starting another clears what the last case put on the board.
        BattleController::SetStateBattle(BattleState::None);
        StartBattle();
        Arrange(drop.before);
        // Comes after the arrangement, as gifts pass through the first slot as well.
        Shop().SpawnItem({items.at(drop.offer)});
        const BaseItem& offer = *Shop().slotShopItems[0]->Offer();
        // Kept to check that an offer that was not bought returns to the place and size it had in
        // its slot.
        const Affine inSlot = offer.GetTransform().ToWorld();
        // Set last, so that the arrangement has no part in the gold that is compared.
        SetGold(drop.gold);

        const Vec2 lane = CameraController::MainCamera().WorldToScreenPoint({0, 5});
        // The third slot serves as the sell area, clear of the first, where the offer lies.
        Drop(drop.from == kShop ? AtSlot(0) : At(drop.from),
             drop.to == kShop ? AtSlot(2) : (drop.to == kLane ? lane : At(drop.to)));

        EXPECT_EQ(Gold(), drop.goldAfter);
        EXPECT_THAT(Pieces(), UnorderedElementsAreArray(drop.after.value_or(drop.before)));
        // Only a purchase lowers the gold, as moves are free and sales raise it. A bought offer
        // may have merged into another token, so its place is not looked at.
        const bool bought = drop.goldAfter < drop.gold;
        EXPECT_EQ(Shop().slotShopItems[0]->Offer(), bought ? nullptr : &offer);
        if (bought) continue;
        EXPECT_LT(glm::distance(offer.GetTransform().Position(), inSlot.origin), 1e-3f);
        EXPECT_EQ(offer.GetTransform().ToWorld().x, inSlot.x);
    }
}

TEST_F(DropTest, AClockMustOverlapAnotherAndItsOwnCellsDoNotCount) {
    // Nine columns hold the whole ring around 7,2, which reaches column 8, so the edge cannot be
    // the reason for the refusal. That ring meets column 6 of the clock's own old ring but none of
    // the first clock's cells, which end at column 4.
    Grid().Init({9, 5});
    Arrange({{'C', kBeside}});
    Drop(At(kBeside), At({7, 2}));
    EXPECT_THAT(Pieces(), testing::ElementsAre(Piece{'C', kBeside}));
}

TEST_F(DropTest, AHeldClockShowsTheWholeBoardAndSharedCellsShowWhoShares) {
    const SpriteDataByTheme& look =
        SOShape::Instance()->GetSpriteDataByTheme(BattleController::Instance().CurrentLevelPlaying());
    // The pictures of clock cells that lie on that cell, one for each clock.
    const auto picturesAt = [](Vec2Int cell) {
        std::vector<const Sprite*> pictures;
        for (BaseShapeOnGrid* shape : Grid().ShapeItems()) {
            for (const NodeOnItem* visual : shape->GetObject().GetComponentsInChildren<NodeOnItem>()) {
                // Pictures are matched by the grid node under their position, so those of a clock
                // that is held count where they are drawn.
                const bool isThere = Grid().GetNode(visual->GetTransform().Position()) == Grid().GetNode(cell);
                if (shape->IsClock() && isThere) pictures.push_back(visual->spriteRenderer->GetSprite());
            }
        }
        return pictures;
    };
    const auto active = [] { return std::ranges::count_if(Grid().Cells(), &GridNode::IsActiveNove); };
    Arrange({{'C', kBeside}});
    // Two clocks of seven cells share two: 7 + 7 - 2 = 12.
    EXPECT_EQ(active(), 12);
    EXPECT_THAT(picturesAt(kUpRight), testing::ElementsAre(look.activeMulti, look.activeMulti));
    EXPECT_THAT(picturesAt(kDownLeft), testing::ElementsAre(look.activeDefault));

    player.Press(At(kBeside));
    Frames(2);
    EXPECT_EQ(active(), std::ssize(Grid().Cells()));
    // A held clock shares nothing, so both pictures on the cell go back to the default, even
    // before it has moved.
    EXPECT_THAT(picturesAt(kUpRight), testing::ElementsAre(look.activeDefault, look.activeDefault));
    player.Move(At({1, 1}));
    Frames(2);
    player.Release(At({1, 1}));
    Wait(0.4f);
    // Around 1,1 the clock shares only `kDownLeft` with the first: 7 + 7 - 1 = 13. `kUpRight` is
    // left with a single picture.
    EXPECT_EQ(active(), 13);
    EXPECT_THAT(picturesAt(kUpRight), testing::ElementsAre(look.activeDefault));
    EXPECT_THAT(picturesAt(kDownLeft), testing::ElementsAre(look.activeMulti, look.activeMulti));
}

TEST_F(DropTest, AHeldClockLetsTheCellsBelowShowWhetherItFits) {
    Arrange({{'C', kBeside}});
    // The first star gives the pointer in the list, the second the shape. The lock rules out the
    // first clock.
    BaseShapeOnGrid& held = **std::ranges::find_if(
        Grid().ShapeItems(), [](const BaseShapeOnGrid* shape) { return shape->IsClock() && !shape->IsLockDrag(); });
    const auto shown = [&held] {
        return std::ranges::count_if(held.GetObject().GetComponentsInChildren<NodeOnItem>(),
                                     [](const NodeOnItem* visual) { return visual->spriteRenderer->IsEnabled(); });
    };
    const GridNode& below = *Grid().GetNode(Vec2Int{1, 1});
    EXPECT_EQ(shown(), 7);

    player.Press(At(kBeside));
    player.Move(At({1, 1}));
    Frames(2);
    // Over the board the clock hides all seven of its own pictures, as they would cover the cells
    // that show whether it fits.
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(below.spriteRenderer->GetSprite(), below.canPlace);
    player.Release(At({1, 1}));
    Wait(0.4f);
    EXPECT_EQ(shown(), 7);
}

TEST_F(DropTest, AHeldShapeTakesTheBoardsSizeOverItAndLandsWhereItWasLastShown) {
    const struct {
        char offer;
        Vec2Int cell;
    } holds[] = {{'m', kUp}, {'C', kBeside}};
    for (const auto& [offer, cell] : holds) {
        SCOPED_TRACE(offer);
        BattleController::SetStateBattle(BattleState::None);
        StartBattle();
        Shop().SpawnItem({items.at(offer)});
        SetGold(100);
        const BaseItem* item = Shop().slotShopItems[0]->Offer();
        const Transform& held = item->GetTransform();
        const Vec2 inSlot = held.LocalScale();
        // If the slot showed the item at full size, the change of size below would prove nothing.
        ASSERT_NE(inSlot, Vec2{1});

        player.Press(AtSlot(0));
        // Twenty pixels do not reach the board, so the shape has to keep the size it has in the
        // slot.
        player.Move(AtSlot(0) - Vec2{0, 20});
        EXPECT_EQ(held.LocalScale(), inSlot);
        player.Move(At(cell));
        EXPECT_EQ(held.LocalScale(), Vec2{1});
        // Lifted far from there within the frame: what counts is where it was shown, and it lands at its size.
        player.Release(At({0, 0}));
        // The size is checked in every frame of the landing, as a wrong one for a few frames would
        // be gone by the end.
        for (int frame = 0; frame < 15; ++frame, Frames()) ASSERT_EQ(held.LocalScale(), Vec2{1}) << frame;
        EXPECT_EQ(Grid().GetNode(cell)->CurrentBaseItem(), item);
    }
}

TEST_F(DropTest, QuickDropsNeverPutTwoTokensOnACell) {
    Shop().SpawnItem({items['m'], items['r'], items['s']});
    SetGold(100);
    Flick(AtSlot(0), At(kUp));
    // Comes while the first token is still landing. The cell has to count as taken from the
    // release on, and an offer does not swap, so this one goes back unpaid: 100 - 15 - 25 = 60.
    Flick(AtSlot(1), At(kUp));
    Flick(AtSlot(2), At(kDown));
    Wait(0.4f);
    EXPECT_THAT(Pieces(), testing::ElementsAre(Piece{'m', kUp}, Piece{'s', kDown}));
    EXPECT_EQ(Gold(), 60);

    // A token that is swapped away while it is still landing can be picked up afterwards.
    Flick(AtSlot(1), At(kUpLeft));
    // The hero from `kUp` takes the cell of the one still landing, which is sent to `kUp` in
    // exchange and is then picked up there.
    Flick(At(kUp), At(kUpLeft));
    Wait(0.4f);
    Drop(At(kUp), At(kUpRight));
    EXPECT_THAT(Pieces(), testing::ElementsAre(Piece{'m', kUpLeft}, Piece{'s', kDown}, Piece{'r', kUpRight}));
}

TEST_F(DropTest, APressOnASecondShapeIsIgnored) {
    Arrange({{'m', kUp}, {'r', kDown}});
    BaseShapeOnGrid& second = On(kDown).CurrentShape();
    player.Press(At(kUp));
    player.Press(At(kDown), 1);
    // Calls the shape directly as well, so that the refusal is shown to be its own and not just
    // that of the input.
    second.OnPointerDown({});
    EXPECT_FALSE(second.IsDragging());
    player.Move(At(kUpLeft));
    player.Release(At(kUpLeft));
    Wait(0.4f);
    EXPECT_THAT(Pieces(), testing::ElementsAre(Piece{'m', kUpLeft}, Piece{'r', kDown}));
}

TEST_F(DropTest, ARerollTakesAHeldOfferAndLeavesTheNewOnesInTheirSlots) {
    SetGold(100);
    player.Tap("rerollBtn");
    // Read after the tap, so the price of the reroll is already paid and any further loss would be
    // a purchase.
    const float gold = Gold();
    // Grabs the old offer while the reroll is under way. It has to be taken out of the hand, so
    // nothing reaches the board.
    Drop(AtSlot(0), At(kUp));
    EXPECT_TRUE(IsFree(kUp));
    EXPECT_EQ(Gold(), gold);
    for (const SlotShopItem* slot : Shop().slotShopItems) {
        EXPECT_EQ(slot->Offer()->GetTransform().LocalPosition(), Vec2{0});
    }
}

TEST_F(DropTest, NothingTakesAPressInAFightOrOnceTheBattleIsDecided) {
    const auto lose = [] { BattleController::Instance().CurrentCastle()->TakenDamage(1e9f, nullptr); };
    const auto win = [] {
        // Each end of a fight moves the wave count on, and the battle is won once it passes the
        // total.
        const BattleController& battle = BattleController::Instance();
        while (battle.CurrentWave() <= battle.TotalWave()) BattleController::SetStateBattle(BattleState::EndFight);
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"fight", [this] { StartEmptyFight(); }},
        {"lost", [&] { StartEmptyFight(), lose(); }},
        {"won", [&] { StartEmptyFight(), win(); }},
        {"at home", [] { BattleController::SetStateBattle(BattleState::None); }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        Wait(0.5f);  // for the result of the last moment to load
        // A popup left by the last moment would lie over the board of the next.
        UIPopup::CloseAllPopup();
        BattleController::SetStateBattle(BattleState::None);
        StartBattle();
        BaseShapeOnGrid& token = Put(Melee(), kUp).CurrentShape();
        SetGold(100);
        reach();

        const BattleState state = BattleController::StateBattle();
        token.OnPointerDown({});
        EXPECT_FALSE(token.IsDragging());
        for (const Sight::ReachableButton& button : Sight::Buttons()) {
            // At home a button called "fightBtn" may be within reach without being the shop's, so
            // that name counts only while there is a battle state.
            const bool isTheShops =
                button.name == "rerollBtn" || (button.name == "fightBtn" && state != BattleState::None);
            EXPECT_FALSE(isTheShops) << button.name;
        }
    }
}

TEST_F(DropTest, APopupKeepsTheShopOutOfReachButAPressOnAShapeClosesIt) {
    BaseShapeOnGrid& token = Put(Melee(), kUp).CurrentShape();
    // Without gold the reroll opens a popup instead of rolling, which is what the test needs.
    SetGold(0);
    player.Tap("rerollBtn");
    Wait(0.5f);
    ASSERT_TRUE(UIPopup::IsPopupOn());
    for (const Sight::ReachableButton& button : Sight::Buttons()) {
        EXPECT_NE(button.name, "rerollBtn");
        EXPECT_NE(button.name, "fightBtn");
    }

    token.OnPointerDown({});
    // The press does both: it starts the drag and closes the popup, and is not used up by the
    // closing.
    EXPECT_TRUE(token.IsDragging());
    Wait(1);
    EXPECT_FALSE(UIPopup::IsPopupOn());
    player.Release(At(kUp));
    Wait(0.4f);
    EXPECT_THAT(Pieces(), testing::ElementsAre(Piece{'m', kUp}));
}

/// Instructs one offer, and one cell for it.
class Teacher : public Component, public BoardGuide {
public:
    Offers offers;
    // Filled in the order in which the board reports its targets. Only the first may be picked up,
    // and `at` throws if a press comes before there is one.
    std::vector<const BaseShapeOnGrid*> targets;

    bool HaveGearItem(const BaseShapeOnGrid& shape) override { return &shape == targets.at(0); }
    bool IsPlaceCorrect(Vec2Int node) override { return node == kUp; }
    std::optional<Offers> InstructedOffers() const override { return offers; }
    void AddItemTarget(BaseShapeOnGrid& shape) override { targets.push_back(&shape); }
};

TEST_F(DropTest, InTheFirstMissionTheGuideDecidesAndNothingIsSold) {
    PlayerModel::ProgressData().CurrentMission = 0;
    auto& teacher = Object::Create("teacher").AddComponent<Teacher>();
    // The empty first entry leaves its slot free, which makes the hero in the second slot the
    // first target.
    teacher.offers = {nullptr, items['r'], items['m']};
    // The guide has to be registered before the roll, which asks it for the offers.
    BoardGuide::Register(&teacher);
    Shop().ActionRoll();
    Frames(3);
    SetGold(100);

    // This offer is not the target, and the next drop is the target on a wrong cell, so both have
    // to fail although there is gold enough.
    Drop(AtSlot(2), At(kUp));
    Drop(AtSlot(1), At(kDown));
    EXPECT_THAT(Pieces(), testing::IsEmpty());
    Drop(AtSlot(1), At(kUp));
    // Tries to sell the hero that was just bought. It stays, and the gold shows one purchase and
    // no sale: 100 - 20 = 80.
    Drop(At(kUp), AtSlot(1));
    EXPECT_THAT(Pieces(), testing::ElementsAre(Piece{'r', kUp}));
    EXPECT_EQ(Gold(), 80);
}

}  // namespace
}  // namespace tuskwatch
