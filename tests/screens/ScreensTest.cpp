/*
 * Plays the home, hero, quest and battle screens through simulated taps and compares what they
 * show with the game's data and the player's purse. A typical test writes a save, launches through
 * GoHome, acts by button name, and then reads the result from the scene, the player model or the
 * analytics mock. What is saved to storage has to be in place before the launch, while coins and
 * battle state are set on the running game. Several tests note a value or a place on the screen
 * before acting, because the action changes it or takes it out of reach.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/BattleController.h"
#include "battle/unit/BaseCharacter.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/GridController.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "core/ObjectFinder.h"
#include "core/storage/LocalStorageUtils.h"
#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "data/quest/SOBaseDailyQuest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollList.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayoutRect.h"
#include "lab/Muster.h"
#include "screens/hero/EvolveHeroPopup.h"
#include "screens/hero/HeroScreen.h"
#include "screens/home/BattleScreen.h"
#include "screens/home/UIManager.h"
#include "screens/home/WaitBattleScreen.h"
#include "screens/popups/DailyQuestPopup.h"
#include "screens/popups/ResultBattlePopup.h"
#include "services/analytics/Analytics.h"
#include "support/GameTest.h"
#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {
namespace {

// Lets a test state which level events it expects, and how often.
class MockSink : public IAnalyticsSink {
public:
    MOCK_METHOD(void, LevelStarted, (int), (override));
    MOCK_METHOD(void, LevelCompleted, (), (override));
    MOCK_METHOD(void, LevelFailed, (std::string_view), (override));
};

class ScreensTest : public GameTest {
protected:
    /// Launches a save that is past the tutorials, and waits for the home screen.
    void GoHome(int map = 0, int mission = 1) {
        LocalStorageUtils::SetString("PlayerProgressData",
                                     fmt::format(R"({{"CurrentLevel":{},"CurrentMission":{}}})", map, mission));
        LocalStorageUtils::SetBoolean("Tut_HeroUpgrade", true);
        Frames();
        Launch();
        player.Until([] { return Sight::Reaches("fightBtn"); }, "the home screen");
    }

    // Writes the levels to storage, so it belongs before GoHome.
    static void SetHeroLevels(int level) {
        for (const PlayerUnitType type : ValuesOf<PlayerUnitType>()) {
            LocalStorageUtils::SetInt(fmt::format("normal_up_{}_One", NameOf(type)), level);
        }
    }

    // The coins are cut to whole numbers and put in the order diamonds, green coins, gems, which
    // GainSince relies on too.
    static BattleReward Purse() {
        return {static_cast<int>(PlayerModel::PlayerDiamondCoin().Value()),
                static_cast<int>(PlayerModel::PlayerGreenCoin().Value()),
                static_cast<int>(PlayerModel::PlayerGem().Value())};
    }

    static BattleReward GainSince(const BattleReward& before) {
        const BattleReward now = Purse();
        return {now.diamonds - before.diamonds, now.greenCoins - before.greenCoins, now.gems - before.gems};
    }

    // An unknown or unreachable button gives an index one past the end, and at() then throws
    // instead of returning a wrong place.
    static Vec2 PointOf(std::string_view button) {
        const std::vector<Sight::ReachableButton> buttons = Sight::Buttons();
        return buttons.at(std::ranges::find(buttons, button, &Sight::ReachableButton::name) - buttons.begin()).at;
    }

    // The strict mock makes an unexpected level event fail the test. The sink is handed over to
    // Analytics, and the reference holds for as long as that sink is kept, so expectations are to
    // be set right after this call.
    static MockSink& WatchAnalytics() {
        auto sink = std::make_unique<testing::StrictMock<MockSink>>();
        MockSink& watched = *sink;
        Analytics::SetSink(std::move(sink));
        return watched;
    }

    static constexpr int kUnbeatable = 200;
};

TEST_F(ScreensTest, HomeTakesInputWithinTwoSecondsAndANewPlayerIsInBattleAtOnce) {
    Launch();
    player.UntilShown("Wave 1/");
    // A new player is put straight into a battle, where the settings button is hidden.
    EXPECT_FALSE(Scenes::FindFirst<BattleScreen>()->GetObject().FindChild("openSettingBtn")->IsActive());

    GoHome();
    EXPECT_LT(Time::RealNow(), 2);
    EXPECT_EQ(BattleController::StateBattle(), BattleState::None);
}

TEST_F(ScreensTest, TheFadingTabBarTakesNoTap) {
    GoHome();
    Wait(1);
    // Noted while the bar can still be reached. Tapping a point needs no reachable button, so the
    // tap lands on the bar while it fades.
    const Vec2 heroTab = PointOf("heroTab");
    player.Tap("fightBtn");
    player.Tap(heroTab);
    EXPECT_FALSE(Scenes::FindFirst<HeroScreen>()->IsRunning());

    // The same tab works once the bar is back, which shows that the earlier tap was refused
    // because of the fade.
    BattleController::SetStateBattle(BattleState::None);
    player.Tap("heroTab");
    EXPECT_TRUE(Scenes::FindFirst<HeroScreen>()->IsRunning());
}

TEST_F(ScreensTest, TheTabBarFadesWhereItStandsForHalfASecond) {
    GoHome();
    Wait(1);
    const UIManager& tabs = *Scenes::FindFirst<UIManager>();
    const Object& bar = tabs.navigationBar->GetObject();
    // Notes where the tabs stand, so that a bar that slides as it fades is caught.
    const auto places = [&] {
        std::vector<Vec2> at;
        for (const ViewWithButton& tab : tabs.tabs) at.push_back(tab.btn->GetTransform().Position());
        return at;
    };
    const std::vector<Vec2> home = places();

    player.Tap("fightBtn");
    Wait(0.25f);
    ASSERT_TRUE(bar.IsActive());
    // Half the time has passed but three quarters of the fade is done: 1 - (1 - 0.5) x (1 - 0.5)
    // is 0.75, which leaves an alpha of 0.25.
    EXPECT_NEAR(tabs.navigationBar->Alpha(), 0.25f, 0.05f) << "eased out, halfway";
    EXPECT_EQ(places(), home);
    // This makes 0.55 seconds in all, just past the end of the fade.
    Wait(0.3f);
    EXPECT_FALSE(bar.IsActive());

    // Coming back it shows only once its fade is over, whole and in its place.
    BattleController::SetStateBattle(BattleState::None);
    Wait(0.4f);
    EXPECT_FALSE(bar.IsActive());
    // The two waits make 0.6 seconds, while the check at 0.4 still fell inside the fade.
    Wait(0.2f);
    ASSERT_TRUE(bar.IsActive());
    EXPECT_EQ(tabs.navigationBar->Alpha(), 1);
    EXPECT_EQ(places(), home);
}

TEST_F(ScreensTest, AWinPaysWhatWasPreviewedOnceAndNothingInterruptsItsResult) {
    SetHeroLevels(kUnbeatable);
    GoHome(1, 0);
    const WaitBattleScreen& home = *Scenes::FindFirst<WaitBattleScreen>();
    const SOEnemyData& maps = *SOEnemyData::Instance();
    const int position = PlayerModel::ProgressData().CurrentAmount();
    // The icon goes by the overall position and the name by the map's index, so the save must be
    // one where mixing them up shows.
    ASSERT_NE(maps.GetIconMap(position).iconMap, maps.GetIconMap(1).iconMap) << "a save that tells the two apart";
    EXPECT_EQ(home.iconMap->GetSprite(), maps.GetIconMap(position).iconMap);
    // Maps are numbered from one on screen, so index 1 reads "2. ".
    EXPECT_EQ(home.levelText->GetText(), "2. " + maps.GetNameMap(1));
    // Both the preview and the purse are read before the battle, for comparison with what is paid
    // at the end.
    const std::string preview = home.rewardText->GetText();
    const BattleReward before = Purse();
    MockSink& analytics = WatchAnalytics();
    // Without a count, an expectation stands for exactly one call, so a second start or a second
    // win fails.
    EXPECT_CALL(analytics, LevelStarted(position));
    EXPECT_CALL(analytics, LevelCompleted());

    player.Tap("fightBtn");
    const int waves = BattleController::Instance().TotalWave();
    Vec2 shopFight{0};
    for (int wave = 1; wave <= waves; ++wave) {
        Muster(player);
        // Remembered in each shop, because after the last wave the button can no longer be found
        // by name.
        shopFight = PointOf("fightBtn");
        FightWave(player);
    }

    // The popup has yet to load.
    ASSERT_EQ(ResultBattlePopup::GetView(), nullptr);
    EXPECT_FALSE(Sight::Reaches("fightBtn"));
    EXPECT_FALSE(Sight::Reaches("rerollBtn"));
    // With the battle won, a piece on the board must not be picked up either, even when the press
    // reaches it directly.
    BaseShapeOnGrid& token = *GridController::Instance().ShapeItems().back();
    token.OnPointerDown({});
    EXPECT_FALSE(token.IsDragging());
    // Taps where the button stood in the last shop. The state must remain the end of the fight,
    // with no new wave begun.
    player.Tap(shopFight);
    EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);

    player.UntilShown("Victory!");
    EXPECT_TRUE(Sight::Shows(fmt::format("Wave {0}/{0}", waves)));
    // The second tap must not pay again, which the gain compared with the preview would reveal.
    player.DoubleTap("continueBtn");
    const BattleReward paid = GainSince(before);
    EXPECT_EQ(preview, fmt::format("<sprite=1>{} <sprite=0>{}", paid.diamonds, paid.greenCoins));
    EXPECT_EQ(paid.gems, SOBattleData::Instance()->gemReward);
    // The save began at mission 0, so the win moves it on by exactly one.
    EXPECT_EQ(PlayerModel::ProgressData().CurrentMission, 1);
    // A quest's progress counts as true when it is not zero, so one quest that has advanced is
    // enough.
    EXPECT_TRUE(std::ranges::any_of(SODailyQuestData::Instance()->dailyQuests, &SOBaseDailyQuest::CurrentProgress));
}

TEST_F(ScreensTest, ALossPaysForTheWavesClearedWhetherOrNotThePopupWasLoaded) {
    GoHome();
    MockSink& analytics = WatchAnalytics();
    EXPECT_CALL(analytics, LevelStarted(1)).Times(2);
    EXPECT_CALL(analytics, LevelFailed("Lose")).Times(2);
    // The popup is loaded for the first time in the first battle and is already there in the
    // second, so the loop covers both cases.
    for (int battle = 0; battle < 2; ++battle) {
        const BattleReward before = Purse();
        player.Tap("fightBtn");
        // Starts at -1 because the last wave fought is the lost one. With two waves cleared and
        // the third lost, three rounds bring it from -1 to 2.
        int cleared = -1;
        for (; !UIPopup::IsPopupOn(); Frames(3), ++cleared) FightWave(player);

        // The reward group must be hidden at first, or the second battle would show what the first
        // one paid.
        EXPECT_FALSE(ResultBattlePopup::GetView()->rewardGroup->IsActive()) << "the last result's amounts";
        player.Tap("continueBtn");
        EXPECT_EQ(GainSince(before), SOBattleData::Instance()->GetRewardBattle(1, cleared, false));
        // Gives the home screen time to return before the next round looks for its fight button.
        Wait(1);
    }
}

TEST_F(ScreensTest, TheGaugeCountsEnemiesOnly) {
    GoHome();
    player.Tap("fightBtn");
    Muster(player);
    player.Tap("fightBtn");
    player.Until([] { return !BattleController::PlayerUnits().empty(); }, "a soldier");
    const Image& gauge = *Scenes::FindFirst<BattleScreen>()->waveProgressImage;
    const float before = gauge.FillAmount();

    // The death is announced by hand and no frame runs before the check, so nothing else can move
    // the gauge in between.
    BattleController::OnCharacterDead().Dispatch(*BattleController::PlayerUnits().front());
    EXPECT_EQ(gauge.FillAmount(), before);

    player.Until([&] { return !BattleController::EnemyUnits().empty(); }, "an enemy");
    // Read afresh, since waiting for an enemy ran frames in which the gauge may have moved.
    const float later = gauge.FillAmount();
    BattleController::OnCharacterDead().Dispatch(*BattleController::EnemyUnits().front());
    // One death is worth an equal share of the wave: with 20 enemies the gauge would gain 0.05.
    EXPECT_NEAR(gauge.FillAmount() - later, 1.0f / SOCampaign::Instance()->GetTotalEnemiesInWave(1), 1e-5);
}

/// Enemies come in at the top of the lane, just under the wave's count and gauge.
TEST_F(ScreensTest, TheWavesCountAndGaugeStandOverTheLaneAndNothingShowsThroughTheGauge) {
    GoHome();
    player.Tap("fightBtn");
    Muster(player);
    player.Tap("fightBtn");
    player.Until([] { return !BattleController::EnemyUnits().empty(); }, "an enemy");
    const BattleScreen& screen = *Scenes::FindFirst<BattleScreen>();
    // The lane's layer is taken from an enemy, as that is what must not cover the count and the
    // gauge.
    const int lane = BattleController::EnemyUnits().front()->GetObject().Layer();
    for (const Object* part : {&screen.waveText->GetObject(), &screen.waveProgressImage->GetObject()}) {
        // Cameras with a greater depth draw later, so the one that sees these parts must come
        // after the lane's.
        EXPECT_GT(Camera::Seeing(part->Layer())->Depth(), Camera::Seeing(lane)->Depth())
            << part->Name() << " is drawn before the lane";
    }
    // The gauge's parent holds the image behind the fill. It is sampled along its middle, where an
    // alpha below 1 would let the lane show through.
    const Image& groove = *screen.waveProgressImage->GetTransform().Parent()->GetObject().GetComponent<Image>();
    for (const float across : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) EXPECT_EQ(groove.GetSprite()->AlphaAt({across, 0.5f}), 1);
}

/// Seen from a battle's root, as the scene lays it out: the board's tray or the earth round it, or the battlefield's
/// soil.
static const SpriteRenderer& Ground(const Component& root, std::string_view name) {
    // Looks at direct children and takes the first match; a missing part throws, so a renamed one
    // cannot pass unnoticed.
    for (const Transform* child : root.GetTransform().Children()) {
        if (child->GetObject().Name() == name) return *child->GetObject().GetComponent<SpriteRenderer>();
    }
    throw std::logic_error("no such part");
}

TEST_F(ScreensTest, EachBackdropLaysItsOwnTrayAndEarthUnderTheBoard) {
    // Collects the sprites by address, so a tray used for two backdrops is counted once.
    std::set<const Sprite*> trays;
    // The first map's second, third and fourth missions have the three backdrops.
    for (const int mission : {1, 2, 3}) {
        // Each mission gets a launch of its own, so the backdrop is laid from scratch.
        GoHome(0, mission);
        player.Tap("fightBtn");
        player.Until([] { return Sight::Shows("Wave 1/"); }, "the first shop");
        const ResBackGroup& art = SOEnemyData::Instance()->GetIconMap(BattleController::Instance().CurrentRealLevel());
        EXPECT_EQ(Ground(GridController::Instance(), "tray").GetSprite(), art.tray);
        EXPECT_EQ(Ground(GridController::Instance(), "earth").GetColor(), art.earth);
        // The soil of the battlefield must have the same colour as the earth round the board,
        // though the two hang under different roots.
        EXPECT_EQ(Ground(BattleController::Instance(), "soil").GetColor(), art.earth);
        trays.insert(art.tray);
    }
    EXPECT_EQ(trays.size(), 3) << "two backdrops share a tray";
}

TEST_F(ScreensTest, AQuestLeadsToOneBattleOnTheFirstMapWithTheGoldThatIsLeft) {
    // The save stands on map index 2, so a battle that followed it instead of the quest would show
    // below.
    GoHome(2, 1);
    PlayerModel::PlayerGoldCoin().SetValue(7);
    // One start on whichever level is accepted, so the double tap on the quest must not open two
    // battles.
    EXPECT_CALL(WatchAnalytics(), LevelStarted(testing::_));
    player.Tap("questBtn");
    player.DoubleTap("doingBtn");
    Wait(1);
    EXPECT_EQ(BattleController::Instance().CurrentLevelPlaying(), 0);
    // Starting from a quest neither refills the gold nor takes it away.
    EXPECT_EQ(PlayerModel::PlayerGoldCoin().Value(), 7);

    // Progress still counts from the save, whose mission goes from 1 to 2, although the battle is
    // on the first map.
    ObjectFinder::Instance().LevelUp();
    EXPECT_EQ(PlayerModel::ProgressData().CurrentMission, 2);
}

TEST_F(ScreensTest, TheQuestListFollowsItsTabAndItsCountdownStopsAtMidnight) {
    GoHome();
    SODailyQuestData& quests = *SODailyQuestData::Instance();
    // Cuts the daily quests to one, so the count expected on that tab is known.
    quests.dailyQuests.resize(1);
    player.Tap("questBtn");
    player.Tap("weeklyBtn");
    // Both tabs fill this one list, so the reference stays good across the switch.
    const ScrollList& list = *DailyQuestPopup::GetView()->questList;
    EXPECT_EQ(list.Count(), std::ssize(quests.weeklyQuests));
    player.Tap("dailyBtn");
    EXPECT_EQ(list.Count(), 1);
    // A place beyond the quests is left empty.
    DailyQuestPopup::GetView()->questList->SetCount(3);
    // Draws the three places with one quest to fill them; the other two must get by without a
    // quest.
    Frames();

    // More than a whole day, so midnight is passed at whatever hour the test runs.
    Time::SkipRealTime(25 * 3600);
    Wait(2);
    // The countdown must rest at zero and not run on into negative time.
    EXPECT_TRUE(Sight::Shows("Refresh in 00:00:00"));
}

TEST_F(ScreensTest, AnUpgradeCostsItsPriceAndOnlyANewLookIsCelebrated) {
    // The number of tiers times the levels per tier gives the level that the purchase reaches. The
    // cases go upwards because the hero keeps its levels from one to the next.
    const struct {
        int tiersReached;
        std::string_view tab;
        std::string_view button;
        bool evolves;
    } cases[] = {{1, "cardsTab", "btnUpgrade", true},
                 {2, "heroTab", "btnUpgradeHero", true},
                 {3, "heroTab", "btnUpgradeHero", false}};
    GoHome();
    SOUnitPlayerHexa& hero = *SOPlayerData::Instance()->unitInfos.front();
    FloatVar& diamonds = PlayerModel::PlayerDiamondCoin();
    for (const auto& [tiersReached, tab, button, evolves] : cases) {
        // With 10 levels to a tier, the second case would bring the hero to 19 for free and leave
        // the step to 20 to be bought.
        const int level = tiersReached * SOPlayerData::Instance()->levelPerUpgrade;
        while (hero.CurrentLevel() < level - 1) hero.UpgradeLevel();
        player.Tap(tab);

        // One diamond short: the tap must leave the level as it was.
        diamonds.SetValue(hero.CostUpgrade() - 1);
        player.Tap(button);
        EXPECT_EQ(hero.CurrentLevel(), level - 1);

        // The exact price is enough and leaves nothing over.
        diamonds.SetValue(hero.CostUpgrade());
        player.Tap(button);
        Wait(1);
        EXPECT_EQ(hero.CurrentLevel(), level);
        EXPECT_EQ(diamonds.Value(), 0);
        EXPECT_EQ(UIPopup::IsPopupOn(), evolves) << level;
        // A celebration left open would stand in the way of the next case's taps.
        UIPopup::CloseAllPopup();
    }
}

TEST_F(ScreensTest, AHeroButtonsIconOrLevelOnAnotherButtonFailsThePack) {
    const std::string key = "templates/screens/hero/hero_screen";
    // The shipped template is kept under another key, so the changed one can extend it and replace
    // nothing but the two lists.
    content->files = {{"original", content->behind->Read(key)},
                      {key, R"({"extends": "original", "components": {"HeroScreen": {
                          "iconOnBtn": ["hero1/icon", "hero0/icon", "hero2/icon", "hero3/icon", "hero4/icon"],
                          "levelOnBtn": ["hero0/level/text", "hero1/level/text", "hero2/level/text",
                                         "hero4/level/text", "hero3/level/text"]}}})"}};
    Restart();
    const std::vector<std::string> faults = Content::Get().CheckAll();
    // These are the places where entries were swapped, 0 with 1 among the icons and 3 with 4 among
    // the levels. Both halves of a swap have to be reported.
    for (const char* field : {"iconOnBtn[0]", "iconOnBtn[1]", "levelOnBtn[3]", "levelOnBtn[4]"}) {
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(field)));
    }
}

TEST_F(ScreensTest, AnUnlockOnTheHeroScreenNamesOnlyTheMissionThatUnlocksItAndChargesItsPrice) {
    GoHome();
    player.Tap("heroTab");
    player.Tap("hero4");
    const SOUnitPlayerHexa& hero = *SOPlayerData::Instance()->unitInfos.at(4);
    // The rest would prove nothing if this hero were already unlocked.
    ASSERT_FALSE(hero.IsUnlock());
    FloatVar& diamonds = PlayerModel::PlayerDiamondCoin();
    // Ten times the price, so that charging the price can be told from emptying the purse.
    const float before = 10 * hero.CostUnlock();
    diamonds.SetValue(before);

    const HeroScreen& screen = *Scenes::FindFirst<HeroScreen>();
    const auto words = screen.btnUnlockHero->GetObject().GetComponentsInChildren<Text>();
    // A second text on the button, such as a price, would fail here.
    ASSERT_EQ(words.size(), 1u);
    const UnitPlayerInfo& info = hero.unitPlayerInfo;
    // Chapter and mission are stored from zero and shown from one: a stored 1 and 2 read "Chapter
    // 2 - Mission3".
    EXPECT_EQ(words.front()->GetText(),
              fmt::format("Chapter {} - Mission{}", info.levelUnlock + 1, info.missionUnlock + 1));

    player.Tap("btnUnlockHero");
    EXPECT_TRUE(hero.IsUnlock());
    EXPECT_EQ(diamonds.Value(), before - hero.CostUnlock());
}

}  // namespace
}  // namespace tuskwatch
