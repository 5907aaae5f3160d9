/*
 * Plays gains, losses and purchases of currency through the running interface and compares the
 * text of the counters with the amounts in PlayerModel. A test first sets a silent starting amount
 * with Own, then changes it through CurrencyController or the model, and lets time pass before it
 * looks at coins, messages or popups. Which counters are visible depends on the battle events, so
 * tests about gold begin a battle first. Coins in flight are found as CurrencyMoveSpawner
 * components, and their absence marks the end of a count.
 */
#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "currency/CurrencyController.h"
#include "currency/CurrencyMoveSpawner.h"
#include "currency/NotEnoughCoinPopup.h"
#include "currency/PlayerCurrencyView.h"
#include "data/model/PlayerModel.h"
#include "engine/canvas/Image.h"
#include "support/InterfaceTest.h"

namespace tuskwatch {
namespace {

using enum PlayerCurrencyType;
using Texts = std::vector<std::string>;

class CurrencyTest : public InterfaceTest {
protected:
    static CurrencyController& Counters() { return CurrencyController::Instance(); }
    static std::string Reading(const Ref<PlayerCurrencyView>& counter) { return counter->playerCurrencyTxt->GetText(); }
    static void BeginBattle() { BattleController::OnStartBattle().Dispatch(0); }
    static std::vector<CurrencyMoveSpawner*> Effects() {
        return ObjectFinder::Instance().GetObject().GetComponentsInChildren<CurrencyMoveSpawner>();
    }

    /// Sets the amount without any effect.
    static void Own(PlayerCurrencyType type, float amount) {
        // Listeners hear nothing of this change, so it starts no coins and no rising loss text.
        // The counters would keep their old number without the ForceValue that follows.
        PlayerModel::Currency(type).UpdateWithoutDispatch(amount);
        PlayerCurrencyView::ForceValue().Dispatch();
    }

    static std::vector<PlayerCurrencyType> Shown() {
        std::vector<PlayerCurrencyType> types;
        // The tests compare this list exactly, so both the visible counters and their order in the
        // object tree matter.
        for (const auto* view : Counters().GetObject().GetComponentsInChildren<PlayerCurrencyView>()) {
            types.push_back(view->type);
        }
        return types;
    }

    /// Every number that the counter shows until all coins have landed.
    Texts Readings(const Ref<PlayerCurrencyView>& counter) {
        // The number before the first landing opens the list, so a gain from 100 to 112 begins
        // with "100".
        Texts readings{Reading(counter)};
        EXPECT_TRUE(WaitUntil([&] {
            // Only changes are recorded. The text is read before the check for remaining effects,
            // so the number set by the last coin is still caught.
            if (Reading(counter) != readings.back()) readings.push_back(Reading(counter));
            return Effects().empty();
        }));
        return readings;
    }

    // The cost must be above the 20 gold owned, or no exchange is offered. The wait gives the
    // popup time to open before it is tapped.
    void OfferGold(float cost, float gems) {
        BeginBattle();
        Own(GoldCoin, 20);
        Own(Gem, gems);
        EXPECT_FALSE(CurrencyController::IsEnoughGoldCoin(cost));
        Wait(0.5f);
    }
};

TEST_F(CurrencyTest, AnExactAmountPaysAndLessIsRefusedInWords) {
    // Gold is refused with an offer to pay in gems instead, so its row looks for a word of that
    // offer.
    const std::tuple<PlayerCurrencyType, bool (*)(float), const char*> checks[] = {
        {Gem, CurrencyController::IsEnoughGem, "Not enough Gem"},
        {DiamondCoin, CurrencyController::IsEnoughDiamondCoin, "Not enough Diamond"},
        {GreenCoin, CurrencyController::IsEnoughGreenCoin, "Not enough Screw"},
        {GoldCoin, CurrencyController::IsEnoughGoldCoin, "instead"}};
    for (const auto& [type, isEnough, refusal] : checks) {
        Own(type, 5);
        EXPECT_TRUE(isEnough(5));
        Wait(0.3f);
        EXPECT_FALSE(Sight::Shows(refusal));
        // Half a coin too much is enough for a refusal, so the cost must not be cut to a whole
        // number.
        EXPECT_FALSE(isEnough(5.5f));
        Wait(0.3f);
        EXPECT_TRUE(Sight::Shows(refusal)) << refusal;
    }
}

TEST_F(CurrencyTest, TheCountersFollowTheBattleAndAHiddenOneCatchesUpWithoutCoins) {
    Own(DiamondCoin, 0);
    BeginBattle();
    EXPECT_EQ(Shown(), std::vector{GoldCoin});
    // The diamond counter is hidden during battle. It has to read 40 as soon as the battle ends,
    // with no coins sent after it.
    CurrencyController::AddCurrency(DiamondCoin, 40);
    BattleController::OnEndBattle().Dispatch();

    EXPECT_EQ(Shown(), (std::vector{Gem, DiamondCoin}));
    EXPECT_EQ(Reading(Counters().diamondCoin), "40");
    EXPECT_TRUE(Effects().empty());
}

TEST_F(CurrencyTest, AGainIsSavedAtOnceAndCountedUpCoinByCoin) {
    BeginBattle();
    Own(GoldCoin, 100);
    CurrencyController::AddCurrency(GoldCoin, 12);
    // The model holds the full 112 before a single coin has landed; only the display lags behind.
    EXPECT_EQ(PlayerModel::PlayerGoldCoin().Value(), 112);
    EXPECT_EQ(Readings(Counters().goldCoin), (Texts{"100", "104", "108", "112"}));

    CurrencyController::AddCurrency(GoldCoin, 1000);
    Wait(0.6f);
    // A large gain does not get a coin for each unit: 1000 gold flies as 15 coins.
    EXPECT_EQ(Effects().at(0)->GetTransform().Children().size(), 15u);
}

TEST_F(CurrencyTest, LootStartsOnTheSpotOfTheScreenWhereItWasDropped) {
    BeginBattle();
    Camera& world = CameraController::MainCamera();
    // Moving the camera off the origin exposes a conversion from world to screen that ignores its
    // position.
    world.GetTransform().SetPosition({0, 4});
    const Vec2 drop{2, 9};
    CurrencyController::AddCurrency(GoldCoin, 1, drop, true);
    Wait(0.25f);

    const Image& coin = *Ref(Effects().at(0)->GetObject().GetComponentInChildren<Image>());
    EXPECT_LT(glm::distance(OnScreen(coin).Center(), world.WorldToScreenPoint(drop)), 1);
}

TEST_F(CurrencyTest, CoinsThatOvertakeEachOtherNeverCountDownNorLeaveAWrongNumber) {
    // Ten rounds give the coins several chances to land in a different order.
    for (int gain = 0; gain < 10; ++gain) {
        Own(DiamondCoin, 100);
        CurrencyController::AddCurrency(DiamondCoin, 75);
        const Texts readings = Readings(Counters().diamondCoin);
        // Texts sort by character, which matches numeric order here because every amount from 100
        // to 175 has three digits.
        EXPECT_TRUE(std::ranges::is_sorted(readings));
        Wait(0.5f);
        EXPECT_EQ(Reading(Counters().diamondCoin), "175");
    }
}

TEST_F(CurrencyTest, ALossShowsAtOnceAndIsNotUndoneByCoinsStillFlying) {
    Own(DiamondCoin, 2000);
    CurrencyController::AddCurrency(DiamondCoin, 30);
    // The drop from 2030 to 530 is 1500, hence "-1.5K". The 30 diamonds still in flight are
    // already part of the 2030 and must not be added again.
    PlayerModel::PlayerDiamondCoin().SetValue(530);
    EXPECT_EQ(Reading(Counters().diamondCoin), "530");
    EXPECT_TRUE(Sight::Shows("-1.5K"));
    EXPECT_EQ(Readings(Counters().diamondCoin).back(), "530");
}

TEST_F(CurrencyTest, TheExchangeSellsTheWholeCostOnceForADoubleTap) {
    OfferGold(24.2f, 10);
    EXPECT_EQ(Shown(), (std::vector{Gem, GoldCoin}));
    EXPECT_LT(OnScreen(*Counters().gem).max.y, OnScreen(*Counters().goldCoin).min.y);

    // The spot is taken once, because the first tap may already close the popup.
    const Vec2 buy = OnScreen(*NotEnoughCoinPopup::GetView()->myBtnBuy).Center();
    player.Tap(buy);
    player.Tap(buy);
    // One purchase costs 3 gems, 10 - 3 = 7, and brings 25 gold for the cost of 24.2, 20 + 25 =
    // 45. A second would leave 4 gems.
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 7);
    EXPECT_EQ(Readings(Counters().goldCoin).back(), "45");
    EXPECT_EQ(Shown(), std::vector{GoldCoin});
}

TEST_F(CurrencyTest, GoldSpentJustBeforeTheExchangeRisesClearOfTheGemCounter) {
    BeginBattle();
    Own(GoldCoin, 20);
    PlayerModel::PlayerGoldCoin().SetValue(8);
    EXPECT_FALSE(CurrencyController::IsEnoughGoldCoin(25));
    Frames();
    const auto minus = Counters().goldCoin->GetObject().GetComponentsInChildren<Text>();
    const auto spent = std::ranges::find_if(minus, [](const Text* text) { return text->GetText() == "-12"; });
    ASSERT_NE(spent, minus.end());
    ASSERT_TRUE(Counters().gem->GetObject().IsActive());

    float closest = std::numeric_limits<float>::max();
    // The text needs three seconds to vanish, so running into the 2.9 second limit is the expected
    // result, and the gap is measured for nearly the whole rise.
    EXPECT_FALSE(WaitUntil(
        [&] {
            const Rect gem = OnScreen(*Counters().gem);
            closest = std::min(closest, OnScreen(**spent).min.y - gem.max.y);
            return !(*spent)->GetObject().IsActive();
        },
        2.9f));
    EXPECT_GT(closest, 0);
}

TEST_F(CurrencyTest, ASpentAmountRisesInRedAndFadesOutOverThreeSeconds) {
    BeginBattle();
    Own(GoldCoin, 20);
    const Vec2 counter = Counters().goldCoin->playerCurrencyTxt->GetTransform().Position();
    PlayerModel::PlayerGoldCoin().SetValue(8);
    const auto texts = Counters().goldCoin->GetObject().GetComponentsInChildren<Text>();
    const auto spent = std::ranges::find_if(texts, [](const Text* text) { return text->GetText() == "-12"; });
    ASSERT_NE(spent, texts.end());
    const Text& minus = **spent;
    EXPECT_EQ(minus.GetColor(), kRed);
    EXPECT_LT(glm::distance(minus.GetTransform().Position(), counter), 1e-4f);

    // Halfway, both eased out: three quarters of the way up, and a quarter of the alpha left.
    Wait(1.5f);
    // A quadratic ease out gives 1 - 0.5 * 0.5 = 0.75 at half time, so the full rise is one unit.
    EXPECT_NEAR(minus.Alpha(), 0.25f, 0.03f);
    EXPECT_NEAR(minus.GetTransform().Position().y - counter.y, 0.75f, 0.03f);
    EXPECT_NEAR(minus.GetTransform().Position().x, counter.x, 1e-4f);
    Wait(1.6f);
    EXPECT_FALSE(minus.GetObject().IsActive());
}

TEST_F(CurrencyTest, TheExchangeClosesWithNothingChangedWhenDeclinedOrUnaffordable) {
    // The first round declines with plenty of gems; the second tries to buy with 2, one short of
    // the price of 3.
    for (const auto& [button, gems] : {std::pair{"closeBtn", 10.0f}, {"myBtnBuy", 2.0f}}) {
        OfferGold(25, gems);
        player.Tap(button);
        Wait(0.5f);
        EXPECT_FALSE(UIPopup::IsPopupOn());
        EXPECT_EQ(Sight::Shows("Not enough Gem"), gems < 3);
        EXPECT_EQ(PlayerModel::PlayerGem().Value(), gems);
        EXPECT_EQ(PlayerModel::PlayerGoldCoin().Value(), 20);
    }
}

}  // namespace

}  // namespace tuskwatch
