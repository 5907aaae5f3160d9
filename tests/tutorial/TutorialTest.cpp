#include <gmock/gmock.h>

#include <array>

#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/GridController.h"
#include "board/items/BaseItem.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "core/storage/LocalStorageUtils.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "lab/Follow.h"
#include "lab/Monkey.h"
#include "lab/Muster.h"
#include "support/GameTest.h"
#include "tutorial/PointerShield.h"
#include "tutorial/TutorialController.h"
#include "tutorial/data/SOTutorial.h"
#include "tutorial/spotlight/FocusItem.h"
#include "tutorial/spotlight/TutorialClickHandler.h"

namespace tuskwatch {
namespace {

/// Hints that the hand gives on the way from a new save to the first upgrade, with the result's Continue among them:
/// eight in the first mission's three waves, Continue, the Heroes tab and the Upgrade button.
constexpr int kRoadSteps = 11;

class TutorialTest : public GameTest {
protected:
    static TutorialController& Tutorial() { return TutorialController::Instance(); }
    /// The controller puts itself away once every tutorial is complete; before the main scene there is none.
    static bool IsOver() {
        const TutorialController* tutorial = TutorialController::Existing();
        return tutorial && !tutorial->GetObject().IsActiveSelf();
    }
    static int FirstHeroLevel() { return SOPlayerData::Instance()->unitInfos.front()->unitPlayerInfo.CurrentLevel(); }
    static float Gold() { return PlayerModel::PlayerGoldCoin().Value(); }

    /// Whatever a run of the tutorial can leave on the screen.
    static bool ShowsNothing() {
        const TutorialController& tutorial = Tutorial();
        return !ShownHint() && !tutorial.boxDestinationTalk->IsActive() &&
               !tutorial.blockClickUI->GetObject().IsActive() && !tutorial.focusItem->GetObject().IsActive();
    }

    /// A player on the road does one thing: what the hand asks; Continue on the result, which it leaves to them;
    /// or, back home with the tutorial still to come, the next battle. False once the tutorial is over.
    bool TakeStep() {
        const auto isHome = [] {
            return BattleController::StateBattle() == BattleState::None && Sight::Reaches("fightBtn");
        };
        player.Until([&] { return IsOver() || ShownHint() || Sight::Reaches("continueBtn") || isHome(); }, "a hint");
        if (IsOver()) return false;
        if (Sight::Reaches("continueBtn")) {
            EXPECT_TRUE(ShowsNothing()) << "over the result";
            player.Tap("continueBtn");
            return true;
        }
        // The hand may still be on its way; a home without one is what a player who quit before it comes back to.
        if (!WaitUntil([] { return ShownHint().has_value(); }, 3) && isHome()) {
            player.Tap("fightBtn");
            PlayBattle(player, true);
            return true;
        }
        if (checksTalkBox) {
            ExpectTalkClearOfTheHand();
            ExpectPricesFrameAndLabelInSight();
        }
        FollowHint(player);
        return true;
    }

    /// Once the hand and the hole have settled, neither they nor the hand's points lie under the talk box.
    void ExpectTalkClearOfTheHand() {
        Wait(0.6f);
        const std::optional<Hint> hint = ShownHint();
        const TutorialController& tutorial = Tutorial();
        if (!hint || !tutorial.boxDestinationTalk->IsActive()) return;
        const auto onScreen = [](const LayoutRect& rect) {
            return ScreenRectOf(rect.GetObject(), rect.WorldRect()).value();
        };
        const Rect box = onScreen(tutorial.boxDestinationTalk->GetRect());
        EXPECT_FALSE(box.Contains(hint->at));
        EXPECT_FALSE(hint->to && box.Contains(*hint->to));
        if (tutorial.focusItem->GetObject().IsActive()) {
            const Vec2 shared = Intersection(box, onScreen(*tutorial.focusItem->focusTrs)).Size();
            EXPECT_EQ(shared.x * shared.y, 0) << "the talk box covers the spotlight's hole";
        }
        for (const Rect& title : Titles()) {
            const Vec2 shared = Intersection(box, title).Size();
            EXPECT_EQ(shared.x * shared.y, 0) << "the talk box covers the screen's title";
        }
    }

    /// With the hand settled: every price that has just been paid rises where it can be read, the frame round the
    /// spotlit target lies whole inside the safe area and round the target's label, and the hand leaves that label in
    /// sight.
    void ExpectPricesFrameAndLabelInSight() {
        const TutorialController& tutorial = Tutorial();
        const auto screenRect = [](const Object& shown, const Rect& world) {
            return ScreenRectOf(shown, world).value();
        };
        const auto glyphs = [&](const Text& text) {
            return screenRect(text.GetObject(), BoxAround(text.GetTransform().ToWorld(), text.Layout().bounds));
        };
        const auto canvasOf = [](const Object& shown) { return shown.GetComponentInParent<Canvas>(); };
        const auto sharedArea = [](const Rect& a, const Rect& b) {
            const Vec2 shared = Intersection(a, b).Size();
            return shared.x * shared.y;
        };
        const Object& box = *tutorial.boxDestinationTalk;
        const Canvas* overlay = canvasOf(tutorial.GetObject());
        for (const Text* price : tutorial.GetTransform().Root().GetObject().GetComponentsInChildren<Text>()) {
            if (price->GetObject().Name() != "minus_text" || price->Alpha() < 0.3f) continue;
            ++pricesSeen;
            const Rect at = glyphs(*price);
            SCOPED_TRACE(price->GetText());
            EXPECT_EQ(Intersection(at, Rect{Vec2{0}, Vec2{device.screen}}), at) << "a price off the screen";
            if (box.IsActive()) {
                for (const Image* part : box.GetComponentsInChildren<Image>())
                    EXPECT_EQ(sharedArea(at, screenRect(part->GetObject(), part->GetRect().WorldRect())), 0)
                        << "the talk box covers a price";
            }
            // The shade darkens all that the tutorial's canvas draws before it.
            const Canvas* drawn = canvasOf(price->GetObject());
            EXPECT_TRUE(drawn != overlay && overlay->GetSortKey() < drawn->GetSortKey()) << "a price under the shade";
        }

        const FocusItem& focus = *tutorial.focusItem;
        if (!focus.GetObject().IsActive() || !focus.hand->IsActive()) return;
        const Rect safe = device.SafeArea();
        const Rect rim = screenRect(focus.rim->GetObject(), focus.rim->WorldRect());
        const Rect inside{safe.min + Vec2{2}, safe.max - Vec2{2}};
        EXPECT_EQ(Intersection(rim, inside), rim) << "the frame runs into the screen's edge";

        const auto* target = Scenes::FindFirst<TutorialClickHandler>();
        ASSERT_TRUE(target);
        const Image& hand = *focus.hand->GetComponent<Image>();
        const Rect drawnHand = hand.GetRect().LocalRect();
        const Affine handFromWorld = hand.GetTransform().ToWorld().Inverse();
        const auto handCovers = [&](Vec2 screenPoint) {
            const Vec2 local = handFromWorld.Point(CameraController::MainCameraUI().ScreenToWorldPoint(screenPoint));
            const Vec2 share = (local - drawnHand.min) / drawnHand.Size();
            if (glm::any(glm::lessThan(share, Vec2{0})) || glm::any(glm::greaterThan(share, Vec2{1}))) return false;
            return hand.GetSprite()->AlphaAt(share) > 0.5f;
        };
        // The frame's band is the outer 20 units of its art: within it, a label would be cut.
        const float unit = rim.Size().y / focus.rim->Size().y;
        const Rect framed{rim.min + Vec2{20 * unit}, rim.max - Vec2{20 * unit}};
        int labels = 0;
        for (const Text* label : target->GetObject().GetComponentsInChildren<Text>()) {
            if (!label->IsRunning() || label->PlainText().empty()) continue;
            ++labels;
            const Rect at = glyphs(*label);
            EXPECT_EQ(Intersection(at, framed), at) << "the frame runs through \"" << label->PlainText() << "\"";
            int covered = 0;
            for (float u = 0; u <= 1; u += 0.1f) {
                for (float v = 0; v <= 1; v += 0.1f) covered += handCovers(glm::mix(at.min, at.max, Vec2{u, v}));
            }
            EXPECT_EQ(covered, 0) << "the hand covers \"" << label->PlainText() << "\"";
        }
        EXPECT_GT(labels, 0) << "a spotlit target without a label";
    }

    /// On the screen: the ribbons that name a screen, the mission under the map's, and the wave's count.
    static std::vector<Rect> Titles() {
        std::vector<Rect> titles;
        for (const Text* text : Tutorial().GetTransform().Root().GetObject().GetComponentsInChildren<Text>()) {
            const Object& shown = text->GetObject();
            const Transform* parent = shown.GetTransform().Parent();
            const bool isMission = shown.Name() == "text" && parent && parent->GetObject().Name() == "mission";
            if (!isMission && shown.Name() != "title" && shown.Name() != "waveText") continue;
            titles.push_back(ScreenRectOf(shown, shown.GetRect().WorldRect()).value());
        }
        return titles;
    }

    /// With a popup open over a step: nothing of the tutorial shows, not even the talk box, which would hide the
    /// popup's bottom and pass taps on to it. Once the popup closes, the talk comes from its first words and the hand
    /// with it.
    void ExpectTheStepToWaitForThePopupToClose() {
        const TutorialController& tutorial = Tutorial();
        const auto showsAny = [&] { return ShownHint() || tutorial.boxDestinationTalk->IsActive(); };
        EXPECT_FALSE(WaitUntil(showsAny, 1.5f)) << "the tutorial shows over the popup";
        player.Tap("closeBtn");
        ASSERT_TRUE(WaitUntil([&] { return tutorial.boxDestinationTalk->IsActive(); })) << "no talk once it closes";
        const size_t typed = tutorial.destinationTalkTxt->GetText().size();
        EXPECT_LT(typed, tutorial.CurrentStep()->destinationTalk.size() / 2) << "the talk goes on where it stood";
        player.Until([] { return ShownHint().has_value(); }, "the hand once the popup has closed");
        EXPECT_TRUE(tutorial.boxDestinationTalk->IsActive());
    }

    bool checksTalkBox = false;
    int pricesSeen = 0;  ///< prices rising from the counters at the hints

    void FinishRoad() {
        for (int step = 0; TakeStep(); ++step) ASSERT_LT(step, 3 * kRoadSteps) << "the tutorial goes round in circles";
    }

    static Vec2 OnScreen(const Transform& transform) {
        return Camera::Main()->WorldToScreenPoint(transform.Position());
    }

    /// Every shape that a player could press, but the one that the hand moves.
    static std::vector<Vec2> OtherShapes() {
        const GridController& board = GridController::Instance();
        const std::vector<BaseShapeOnGrid*>& instructed = Tutorial().ItemTargets();
        std::vector<Vec2> others;
        const auto add = [&](const BaseItem* item) {
            if (!item || !item->IsRunning()) return;
            const BaseShapeOnGrid& shape = item->CurrentShape();
            if (shape.IsLockDrag() || (!instructed.empty() && instructed.front() == &shape)) return;
            others.push_back(OnScreen(shape.PositionTut()));
        };
        for (const SlotShopItem* slot : board.GetShopItem().slotShopItems) add(slot->Offer());
        for (const GridNode* cell : board.Cells()) add(cell->CurrentBaseItem());
        return others;
    }

    /// A board cell well away from the one that the hand aims at.
    static Vec2 WrongCell(Vec2 target) {
        for (const GridNode* cell : GridController::Instance().Cells()) {
            const Vec2 at = OnScreen(cell->GetTransform());
            if (cell->IsActiveNove() && glm::distance(at, target) > 100) return at;
        }
        throw std::logic_error("the board has one cell");
    }
};

/// The state of the run that a mistake must leave as it was.
struct Progress {
    const SOBaseTutorialStep* step;
    float gold;
    BattleState state;

    bool operator==(const Progress&) const = default;
};

TEST_F(TutorialTest, WrongShapesWrongCellsAndTapsBesideTheSpotlightChangeNothingAndDoubleTapsDoNoHarm) {
    Launch();
    for (int step = 0; step < 3 * kRoadSteps; ++step) {
        player.Until([] { return IsOver() || ShownHint() || Sight::Reaches("continueBtn"); }, "a hint");
        if (IsOver()) break;
        if (ShownHint()) {
            // Let the hand settle, as a player would watch it once.
            Wait(1.6f);
            const std::optional<Hint> hint = ShownHint();
            ASSERT_TRUE(hint);
            const auto progress = [] {
                return Progress{Tutorial().CurrentStep(), Gold(), BattleController::StateBattle()};
            };
            const Progress before = progress();
            SCOPED_TRACE(before.step ? before.step->ContentKey() : "no step");
            if (hint->to) {
                player.Drag(hint->at, WrongCell(*hint->to));
                Wait(1);
                EXPECT_EQ(progress(), before) << "a drop beside the hand's cell";
                for (const Vec2 other : OtherShapes()) {
                    player.Drag(other, *hint->to);
                    Wait(0.5f);
                    EXPECT_EQ(progress(), before) << "another shape";
                    EXPECT_TRUE(Sight::Shows("Select item as instructed"));
                }
            }
            // Above, below and to either side: the board, the shop's other slots and buttons, the tabs, other heroes.
            const FocusItem& focus = *Tutorial().focusItem;
            const Rect hole = focus.GetObject().IsActive()
                                  ? ScreenRectOf(focus.GetObject(), focus.focusTrs->WorldRect()).value()
                                  : Rect{hint->at, hint->at};
            for (const Vec2 offset : {Vec2{0, 320}, Vec2{0, 640}, Vec2{0, -320}, Vec2{350, 0}, Vec2{-350, 0}}) {
                const Vec2 beside = hint->at + offset;
                if (hole.Contains(beside) || !Rect{Vec2{0}, Vec2{device.screen}}.Contains(beside)) continue;
                player.Tap(beside);
                Wait(0.3f);
                EXPECT_EQ(progress(), before) << "a tap beside the spotlight";
            }
            if (hint->to) {
                FollowHint(player);
            } else {
                player.Tap(hint->at);
                Wait(0.15f);
                player.Tap(hint->at);
                Wait(0.5f);
            }
        } else {
            player.DoubleTap("continueBtn");
        }
    }
    EXPECT_TRUE(IsOver());
    EXPECT_GE(FirstHeroLevel(), 1);
}

struct Screen {
    Vec2Int size;
    int insetTop = 0;
    int insetBottom = 0;
    uint64_t seed = 1;
};

/// On every shape of screen, and whatever the dice, the hand alone leads a new player to a won mission and an upgraded
/// hero, and the talk box stays clear of what it talks about.
class TutorialRoadTest : public TutorialTest, public testing::WithParamInterface<Screen> {};

TEST_P(TutorialRoadTest, FollowingTheHandWinsTheFirstMissionAndUpgradesTheFirstHero) {
    device.screen = GetParam().size;
    device.insetTop = GetParam().insetTop;
    device.insetBottom = GetParam().insetBottom;
    device.seed = GetParam().seed;
    checksTalkBox = true;
    Launch();
    FinishRoad();
    EXPECT_NE(PlayerModel::ProgressData().CurrentAmount(), 0) << "the first mission was lost";
    EXPECT_EQ(FirstHeroLevel(), 1);
    EXPECT_GT(pricesSeen, 0) << "no price was paid while a hint was shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialRoadTest,
                         testing::Values(Screen{{1080, 2160}}, Screen{{1080, 2400}, 120, 60, 2},
                                         Screen{{1536, 2048}, 0, 0, 3}, Screen{{1080, 2160}, 0, 0, 4},
                                         Screen{{1080, 2160}, 0, 0, 5}, Screen{{1080, 2160}, 0, 0, 6},
                                         Screen{{540, 1080}, 0, 0, 7}, Screen{{1080, 2520}, 0, 0, 8},
                                         Screen{{1170, 2532}, 141, 102, 9}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             const Screen& screen = info.param;
                             return fmt::format("{}x{}_insets{}_{}_seed{}", screen.size.x, screen.size.y,
                                                screen.insetTop, screen.insetBottom, screen.seed);
                         });

/// A player who quits after each number of steps, and plays on after the game has started again.
class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartTest, QuittingAtAnyStepNeverLocksThePlayerOut) {
    Launch();
    for (int step = 0; step < GetParam(); ++step) ASSERT_TRUE(TakeStep());
    Launch();
    FinishRoad();
    // The hero's tutorial is stored complete once the Heroes tab is open, so a player who leaves then is not led on.
    EXPECT_EQ(FirstHeroLevel(), GetParam() == kRoadSteps - 1 ? 0 : 1);
    Launch();
    Wait(3);
    EXPECT_TRUE(ShowsNothing());
}

INSTANTIATE_TEST_SUITE_P(AfterEachStep, TutorialRestartTest, testing::Range(0, kRoadSteps + 1));

TEST_F(TutorialTest, TheHeroTutorialWaitsForTheEndOfABattle) {
    // The first mission is won, but the game was left before the hero's tutorial.
    LocalStorageUtils::SetString("PlayerProgressData", R"({"CurrentLevel":0,"CurrentMission":1})");
    Launch();
    player.Tap("fightBtn");
    Wait(2);
    EXPECT_TRUE(ShowsNothing()) << "at the start of the battle";
    EXPECT_FALSE(Tutorial().IsHaveStep()) << "at the start of the battle";
    PlayBattle(player, false);
    EXPECT_TRUE(ShowsNothing()) << "over the result";
    EXPECT_FALSE(Tutorial().IsHaveStep()) << "over the result";
    player.Tap("continueBtn");
    player.Until([] { return ShownHint().has_value(); }, "the hand on the Heroes tab");
    EXPECT_EQ(Tutorial().CurrentTutType(), TutorialType::HeroUpgrade);
    FinishRoad();
    EXPECT_EQ(FirstHeroLevel(), 1);
}

TEST_F(TutorialTest, EveryStartOwesTheFirstMissionsTutorialsUntilItIsWonAndLeavesTheHerosAsStored) {
    const auto start = [this] {
        Launch();
        player.Until([] { return TutorialController::Existing() != nullptr; }, "the main scene");
    };
    start();
    EXPECT_FALSE(LocalStorageUtils::HasKey("Tut_HeroUpgrade")) << "on a new save";
    for (const SOTutorialType* tutorial : SOTutorial::Instance()->tutorials) EXPECT_FALSE(tutorial->IsComplete());

    const std::array firstMission{"Tut_FirstUnit", "Tut_UnitAndSkill", "Tut_ShowAllItem"};
    const struct {
        bool isWon;
        bool isHeroDone;
    } rows[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& [isWon, isHeroDone] : rows) {
        LocalStorageUtils::SetString("PlayerProgressData",
                                     fmt::format(R"({{"CurrentLevel":0,"CurrentMission":{}}})", isWon ? 1 : 0));
        for (const char* key : firstMission) LocalStorageUtils::SetBoolean(key, !isWon);
        LocalStorageUtils::SetBoolean("Tut_HeroUpgrade", isHeroDone);
        start();
        for (const char* key : firstMission) EXPECT_EQ(LocalStorageUtils::GetBoolean(key), isWon) << key;
        EXPECT_EQ(LocalStorageUtils::GetBoolean("Tut_HeroUpgrade"), isHeroDone) << "won: " << isWon;
    }
}

TEST_F(TutorialTest, OnlyTheLastEntryThatFillsASlotEndsAGridStep) {
    SOGridTutorial step;
    step.items = {ItemTutorial{}, ItemTutorial{.isNull = true}, ItemTutorial{}, ItemTutorial{.isNull = true}};
    std::vector<bool> isLast;
    for (const ItemTutorial& entry : step.items) isLast.push_back(step.IsLastStep(entry));
    EXPECT_THAT(isLast, testing::ElementsAre(false, false, true, false));
}

TEST_F(TutorialTest, ADropBeforeTheGridStepsFirstEntryIsRefused) {
    Launch();
    player.Until([] { return ShownHint().has_value(); }, "the first hand");
    // The run starts again, and reaches the step's first entry only in the next frame.
    Tutorial().CheckTutorial();
    ASSERT_TRUE(WaitUntil([] { return Tutorial().HaveItemTut(); }));
    EXPECT_FALSE(Tutorial().IsPlaceCorrect({3, 3}));
}

TEST_F(TutorialTest, TheSpotlightShrinksOntoItsTargetWithTheShadeMeetingItsEdges) {
    const auto onScreen = [](const LayoutRect& part) {
        return ScreenRectOf(part.GetObject(), part.WorldRect()).value();
    };
    const auto near = [](float a, float b) { return std::abs(a - b) < 1.5f; };
    // The shade stops at the screen's edges, where the hole may reach beyond them.
    const auto onScreenX = [](float x) { return std::clamp(x, 0.0f, 1080.0f); };
    const auto onScreenY = [](float y) { return std::clamp(y, 0.0f, 2160.0f); };
    Launch();
    const Hint place = (player.Until([] { return ShownHint().has_value(); }, "the first hand"), *ShownHint());
    player.Drag(place.at, *place.to);

    const FocusItem& focus = *Tutorial().focusItem;
    player.Until([&] { return focus.GetObject().IsActive(); }, "the spotlight");
    for (int frame = 0; frame < 40; ++frame, Frames()) {
        const Rect hole = onScreen(*focus.focusTrs);
        EXPECT_TRUE(near(onScreen(*focus.leftTrs).max.x, onScreenX(hole.min.x)) &&
                    near(onScreen(*focus.rightTrs).min.x, onScreenX(hole.max.x)) &&
                    near(onScreen(*focus.upTrs).min.y, onScreenY(hole.max.y)) &&
                    near(onScreen(*focus.downTrs).max.y, onScreenY(hole.min.y)))
            << "frame " << frame;
    }
    // On the reference screen a canvas unit is a pixel: the hole is the Fight button, which stands in the world, and
    // 20 more on every side, so that its frame never covers the button.
    const Rect target = onScreen(GridController::Instance().GetShopItem().fightBtn->GetRect());
    const Rect hole = onScreen(*focus.focusTrs);
    EXPECT_TRUE(near(hole.min.x, target.min.x - 20) && near(hole.max.x, target.max.x + 20) &&
                near(hole.min.y, target.min.y - 20) && near(hole.max.y, target.max.y + 20));
    EXPECT_TRUE(target.Contains(ShownHint()->at));
}

TEST_F(TutorialTest, TheTalkBoxComesUpWithItsFirstWordsRatherThanStandingEmpty) {
    Launch();
    player.Until([] { return TutorialController::Existing() != nullptr; }, "the main scene");
    const TutorialController& tutorial = Tutorial();
    const CanvasGroup& look = *tutorial.boxDestinationTalk->GetComponent<CanvasGroup>();
    // The typewriter starts from no letter at all.
    const auto watchUntilTheHand = [&](std::string_view when) {
        int empty = 0;
        for (int frame = 0; frame < 3600 && !ShownHint(); ++frame, Frames()) {
            if (!tutorial.boxDestinationTalk->IsActive() || !tutorial.destinationTalkTxt->GetText().empty()) continue;
            ++empty;
            EXPECT_LT(look.Alpha(), 0.5f) << when << ", frame " << frame;
        }
        EXPECT_GT(empty, 0) << when;
    };
    watchUntilTheHand("the first wave");
    FollowHint(player);
    FollowHint(player);
    player.Until([] { return !ShownHint(); }, "the fight");
    watchUntilTheHand("the second wave");
    Wait(0.2f);
    EXPECT_TRUE(tutorial.boxDestinationTalk->IsActive());
    EXPECT_EQ(look.Alpha(), 1);
}

/// A run started in place of one that is talking types the talk of its own first step.
TEST_F(TutorialTest, ARunStartedOverATalkingOneTypesItsOwnTalk) {
    Launch();
    player.Until([] { return ShownHint().has_value(); }, "the first hand");
    TutorialController& tutorial = Tutorial();
    ASSERT_TRUE(tutorial.boxDestinationTalk->IsActive());
    tutorial.Run();
    Wait(3);
    std::string talk = SOTutorial::Instance()->tutorials.back()->stepInfos.front()->destinationTalk;
    talk.replace(talk.find("\\n"), 2, "\n");
    EXPECT_TRUE(tutorial.boxDestinationTalk->IsActive());
    EXPECT_EQ(tutorial.destinationTalkTxt->GetText(), talk);
}

/// The Fight button stands close to the screen's bottom edge, and its hole reaches past it.
class SpotlightFrameTest : public TutorialTest, public testing::WithParamInterface<Screen> {};

TEST_P(SpotlightFrameTest, TheFrameRoundTheHoleStaysWholeInsideTheSafeArea) {
    device.screen = GetParam().size;
    device.insetTop = GetParam().insetTop;
    device.insetBottom = GetParam().insetBottom;
    Launch();
    const Hint place = (player.Until([] { return ShownHint().has_value(); }, "the first hand"), *ShownHint());
    player.Drag(place.at, *place.to);
    const FocusItem& focus = *Tutorial().focusItem;
    player.Until([&] { return focus.GetObject().IsActive(); }, "the spotlight");
    Wait(0.5f);

    const auto onScreen = [](const LayoutRect& part) {
        return ScreenRectOf(part.GetObject(), part.WorldRect()).value();
    };
    const Rect rim = onScreen(*focus.rim);
    const Rect hole = onScreen(*focus.focusTrs);
    EXPECT_EQ(Intersection(rim, device.SafeArea()), rim);
    EXPECT_EQ(Intersection(rim, hole), rim);
    EXPECT_GT(rim.Size().y, hole.Size().y - 40) << "the frame keeps close to the hole";
}

INSTANTIATE_TEST_SUITE_P(Screens, SpotlightFrameTest,
                         testing::Values(Screen{{1080, 2160}}, Screen{{1080, 2400}, 120, 60}, Screen{{1536, 2048}},
                                         Screen{{540, 1080}}));

TEST_F(TutorialTest, WithoutItsShadeTheSpotlightShowsTheHandAloneOnceTheHoleHasShrunk) {
    Launch();
    player.Until([] { return ShownHint().has_value(); }, "the first hand");
    // A target that stands in the world, a unit wide and half a unit high.
    LayoutRect& target = GridController::Instance().GetShopItem().fightBtn->GetRect();
    target.SetSize({100, 50});
    SOUIWorldTutorial step;
    FocusItem& focus = *Tutorial().focusItem;
    focus.ShowViewUiWord(target, step, true);

    const auto isShown = [](const Object& part) { return part.IsActive(); };
    Wait(0.3f);
    EXPECT_FALSE(isShown(*focus.hand)) << "while the hole shrinks";
    Wait(0.2f);
    EXPECT_TRUE(isShown(*focus.hand));
    for (const LayoutRect* part : {focus.leftTrs, focus.rightTrs, focus.upTrs, focus.downTrs, focus.focusTrs}) {
        EXPECT_FALSE(isShown(part->GetObject()));
    }
    EXPECT_FALSE(isShown(focus.shield->GetObject()));
    // A world unit is 112.5 pixels on the reference screen.
    EXPECT_NEAR(focus.focusTrs->Size().x, 152.5f, 0.01f);
    EXPECT_NEAR(focus.focusTrs->Size().y, 96.25f, 0.01f);
}

/// Through the first mission as the hand asks, up to its result.
void WinTheFirstMission(const Driver& player) {
    for (int hint = 0; hint < kRoadSteps; ++hint) {
        player.Until([] { return ShownHint() || Sight::Reaches("continueBtn"); }, "a hint or the result");
        if (Sight::Reaches("continueBtn")) return;
        FollowHint(player);
    }
    ADD_FAILURE() << "no result after " << kRoadSteps << " hints";
}

struct PopupRace {
    const char* opener;  ///< the button that opens the popup
    float delay;         ///< seconds from the result's Continue to the tap on it

    friend std::ostream& operator<<(std::ostream& out, const PopupRace& race) {
        return out << race.opener << " after " << race.delay << " s";
    }
};

/// A popup opened at home as the hero's tutorial begins, the moment the result has closed or a little later.
class TutorialPopupRaceTest : public TutorialTest, public testing::WithParamInterface<PopupRace> {};

TEST_P(TutorialPopupRaceTest, APopupOpenedAsAStepBeginsClosesAndTheHandThenLeadsOn) {
    Launch();
    WinTheFirstMission(player);
    player.Tap("continueBtn");
    Wait(GetParam().delay);
    // At once, or as soon as the home screen lets it be tapped, but before the step's spotlight.
    player.Until([] { return Sight::Reaches(GetParam().opener) || ShownHint(); }, GetParam().opener);
    ASSERT_FALSE(ShownHint()) << "the race is lost before it begins";
    player.Tap(GetParam().opener);
    ExpectTheStepToWaitForThePopupToClose();
    FinishRoad();
    EXPECT_EQ(FirstHeroLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Openers, TutorialPopupRaceTest,
                         testing::Values(PopupRace{"questBtn", 0}, PopupRace{"questBtn", 0.3f},
                                         PopupRace{"questBtn", 0.35f}, PopupRace{"questBtn", 0.4f},
                                         PopupRace{"settingBtn", 0}, PopupRace{"settingBtn", 0.3f},
                                         PopupRace{"settingBtn", 0.35f}, PopupRace{"settingBtn", 0.4f}),
                         [](const testing::TestParamInfo<PopupRace>& info) {
                             return fmt::format("{}_after_{}ms", info.param.opener,
                                                static_cast<int>(info.param.delay * 1000));
                         });

/// The quests' Go starts a battle from home while the hero's tutorial waits for its popup to close.
TEST_F(TutorialTest, ABattleBegunFromAQuestPutsTheHerosTutorialOffUntilItsEnd) {
    Launch();
    WinTheFirstMission(player);
    player.Tap("continueBtn");
    player.Tap("questBtn");
    player.Tap("doingBtn");
    player.Until([] { return BattleController::StateBattle() != BattleState::None; }, "the quest's battle");
    Wait(2);
    EXPECT_TRUE(ShowsNothing()) << "in the quest's battle";
    PlayBattle(player, true);
    EXPECT_TRUE(ShowsNothing()) << "over the result";
    FinishRoad();
    EXPECT_EQ(FirstHeroLevel(), 1);
}

struct SecondTry {
    int lostWave;       ///< the wave in which the castle falls
    bool isFromAQuest;  ///< begun by a quest's Go rather than by the home screen's Battle

    friend std::ostream& operator<<(std::ostream& out, const SecondTry& next) {
        return out << "lost in wave " << next.lostWave << (next.isFromAQuest ? ", from a quest" : "");
    }
};

/// The first mission lost: its tutorial waits for the next try, which the home screen's Battle or a quest's Go begins.
class TutorialSecondTryTest : public TutorialTest, public testing::WithParamInterface<SecondTry> {};

TEST_P(TutorialSecondTryTest, AFirstMissionLostLeadsHomeAndTheNextTryIsLedThroughIt) {
    Launch();
    for (int wave = 1; wave <= GetParam().lostWave; ++wave) {
        player.Until([] { return ShownHint().has_value(); }, "the wave's hand");
        while (BattleController::StateBattle() != BattleState::Fight) {
            FollowHint(player);
            player.Until([] { return ShownHint() || BattleController::StateBattle() == BattleState::Fight; },
                         "the next hint or the fight");
        }
        if (wave < GetParam().lostWave) {
            player.Until([] { return BattleController::StateBattle() != BattleState::Fight; }, "the end of the fight");
        }
    }
    BattleController::Instance().CurrentCastle()->TakenDamage(1e9f, nullptr);
    player.Until([] { return Sight::Shows("Defeat"); }, "the result");
    player.Tap("continueBtn");
    player.Until([] { return Sight::Reaches("fightBtn"); }, "the home screen's Battle");
    EXPECT_TRUE(ShowsNothing()) << "at home";
    if (GetParam().isFromAQuest) {
        player.Tap("questBtn");
        player.Tap("doingBtn");
    } else {
        player.Tap("fightBtn");
    }
    // The tutorials come later than on the first try, and the last wave is the player's own.
    PlayOnToAResult(player);
    EXPECT_TRUE(Sight::Shows("Victory!"));
    FinishRoad();
    EXPECT_NE(PlayerModel::ProgressData().CurrentAmount(), 0) << "the first mission was lost again";
    EXPECT_EQ(FirstHeroLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Losses, TutorialSecondTryTest,
                         testing::Values(SecondTry{1, false}, SecondTry{1, true}, SecondTry{2, false},
                                         SecondTry{2, true}),
                         [](const testing::TestParamInfo<SecondTry>& info) {
                             return fmt::format("lost_in_wave_{}{}", info.param.lostWave,
                                                info.param.isFromAQuest ? "_from_a_quest" : "");
                         });

/// In the first mission's last shop the hand points at Reroll, and then at Fight. A player short of gold for the reroll
/// is offered gems for it in a popup, which the Fight step's spotlight must not cover.
TEST_F(TutorialTest, APopupThatTheSpotlitButtonOpensClosesBeforeTheNextSpotlight) {
    Launch();
    player.Until([] { return ShownHint().has_value(); }, "the first hand");
    const auto isOnReroll = [] {
        const SOBaseTutorialStep* step = Tutorial().CurrentStep();
        return step && step->destinationFocus == DestinationType::RerollBtn && ShownHint();
    };
    for (int hint = 0; hint < kRoadSteps && !isOnReroll(); ++hint) {
        FollowHint(player);
        player.Until([] { return ShownHint().has_value(); }, "the next hint");
    }
    ASSERT_TRUE(isOnReroll());
    PlayerModel::PlayerGoldCoin().SetValue(0);
    FollowHint(player);
    player.Until([] { return Sight::Shows("Need more gold?"); }, "the gold's popup");
    ExpectTheStepToWaitForThePopupToClose();
    FinishRoad();
    EXPECT_EQ(FirstHeroLevel(), 1);
}

}  // namespace
}  // namespace tuskwatch
