/*
 * Plays whole missions and single waves through the battle controller and checks what the player
 * and the host get to see: the order of host calls, gold, losses, enemy groups, quest progress,
 * the camera and the castle's bar. The fixture begins a mission, then runs one wave at a time
 * until the fight state ends, sending soldiers or none. Outcomes are read from the recorded host
 * calls and from the frame count and gold, which must repeat exactly for the same seed.
 */
#include <gmock/gmock.h>

#include "BattleTest.h"
#include "battle/CameraController.h"
#include "battle/SODefeatEnemyQuest.h"
#include "battle/feedback/DamageTextTween.h"
#include "battle/feedback/HealthBar.h"
#include "data/TimeController.h"
#include "data/model/PlayerModel.h"
#include "engine/canvas/WorldText.h"
#include "engine/flow/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class MissionTest : public BattleTest {
protected:
    /// Fights the next wave to its end, with a soldier leaving the board every `interval` seconds, if at all.
    void FightWave(std::optional<float> interval) {
        static constexpr std::array kRanks{"clubber", "archer", "chieftain", "firecaller", "boar_rider"};
        BattleController::SetStateBattle(BattleState::Fight);
        // The wait doubles as the clock for reinforcements: it gives up after `interval`, or after
        // one second if there is none, and each time it does, another soldier may go out. `sent`
        // counts these waits even when nobody is sent, so the limit also ends a fight without
        // soldiers.
        for (size_t sent = 0; !WaitUntil([] { return !BattleController::IsFighting(); }, interval.value_or(1));
             ++sent) {
            ASSERT_LT(sent, 400u) << "the fight stalls";
            // Ranks repeat after five and columns after seven, so a rank comes back in the same
            // column only after 35 soldiers. The columns run from -3 to 3.
            if (interval) Soldier(kRanks[sent % kRanks.size()], {sent % 7 - 3.0f, -2});
        }
    }

    /// The first mission of that map, for a player who has come so far.
    void BeginMission(int map) {
        OpenField();
        PlayerModel::ProgressData().CurrentLevel = map;
        Battle().BeginStartBattle(map);
    }

    /// Returns how the battle went, to the frame. Soldiers come often enough to win the first missions of the first
    /// maps, however strong their enemies are tuned there.
    std::string WinMission(int map) {
        static constexpr float kSoldierSeconds = 0.25f;
        BeginMission(map);
        // A failed assertion in FightWave only leaves that method, so HasFailure has to end this
        // loop, or a stalled fight would be waited for again and again. A lost castle ends it too,
        // as the wave count would no longer rise.
        while (Battle().CurrentWave() <= Battle().TotalWave() && Battle().CurrentCastle() && !HasFailure())
            FightWave(kSoldierSeconds);
        return fmt::format("{} frames, {} gold", Time::FrameCount(), gold);
    }

    /// The same, with no soldier to hold a castle that has little health left.
    std::string LoseMission(int map) {
        BeginMission(map);
        BaseCastle& castle = *Battle().CurrentCastle();
        // Takes all but 3 of the castle's health, so that few enemies are needed to bring it down.
        castle.TakenDamage(castle.HealthStat().currentValue - 3, nullptr);
        FightWave(std::nullopt);
        // Zero, as the castle falls in the first wave and none has been cleared.
        EXPECT_THAT(hostCalls, Contains("loss after 0"));
        return fmt::format("{} frames, {} gold", Time::FrameCount(), gold);
    }
};

TEST_F(MissionTest, IsWonWaveByWaveAtEveryFrameRateAndPaysTheLastGoldFirst) {
    // Map 0 is played at both the lowest and the highest frame rate. The returned outcome is
    // ignored here, as a count of frames has to differ between rates.
    for (const auto& [map, fps] : {std::pair{0, 20}, {1, 30}, {2, 60}, {0, 144}}) {
        SCOPED_TRACE(fps);
        frameSeconds = 1.0 / fps;
        WinMission(map);
        ASSERT_FALSE(HasFailure());
        const int waves = Battle().TotalWave();
        // Only the last three calls matter, and their order does: the gold of the last enemy has
        // to reach the host before the win is reported.
        EXPECT_THAT(std::vector(hostCalls.end() - 3, hostCalls.end()),
                    ElementsAre("gold", fmt::format("win after {}", waves), "tutorial"));
        EXPECT_EQ(std::ranges::count(hostCalls, "tutorial"), waves);
        EXPECT_EQ(Battle().CountLose(), 0);
        EXPECT_TRUE(Spawner().CharacterHolder().Children().empty());
    }
}

TEST_F(MissionTest, TheSameSeedGivesTheSameOutcome) {
    for (const bool isWon : {true, false}) {
        // Runs the mission from its beginning each time, so two calls differ only in what they
        // carry over or in the seed. Both the won and the lost mission are compared by frames and
        // gold.
        const auto fight = [&] { return isWon ? WinMission(1) : LoseMission(1); };
        const std::string first = fight();
        EXPECT_EQ(fight(), first);
        ++device.seed;
        EXPECT_NE(fight(), first);
        // Puts the seed back, so that the lost mission starts from the same one as the won mission
        // did.
        --device.seed;
    }
}

TEST_F(MissionTest, IsLostWithTheCastleAndCountsTheWavesClearedBefore) {
    BeginMission(1);
    // One soldier a second wins the first wave. The castle is then cut to 2 health and left alone,
    // so that it falls in the second wave with exactly one cleared.
    FightWave(1);
    Battle().CurrentCastle()->TakenDamage(Battle().CurrentCastle()->HealthStat().currentValue - 2, nullptr);
    FightWave(std::nullopt);
    EXPECT_THAT(hostCalls, Contains("loss after 1"));
    EXPECT_EQ(BattleStatus::Current().losses, 2);
    EXPECT_EQ(Battle().CurrentCastle(), nullptr);
    EXPECT_TRUE(BattleController::Characters().empty());

    // A new battle after a loss must bring a new castle at full health and start at wave 1, with
    // nothing left of the lost one.
    BattleController::SetStateBattle(BattleState::None);
    Battle().BeginStartBattle(1);
    EXPECT_EQ(Battle().CurrentCastle()->HealthStat().GetPercent(), 1);
    EXPECT_EQ(Battle().CurrentWave(), 1);
}

TEST_F(MissionTest, ABossCostsTheCastleFiveAndItFallsOnlyOnce) {
    OpenArena();
    BaseCastle& castle = *Battle().CurrentCastle();
    BaseCharacter& boss = Dummy(Enemy("megalonyx", {0, 4}));
    // Leaves 3 health, less than the 5 that a boss costs, so the next blow is larger than what is
    // left.
    castle.TakenDamage(castle.HealthStat().currentValue - 3, nullptr);
    int falls = 0;
    BattleController::OnCastleDead().AddListener(&Battle(), [&falls](BaseCastle&) { ++falls; });
    // Reads the damage numbers that are on show at the moment; finished ones may still hang under
    // the holder, but inactive.
    const auto numbers = [this] {
        std::vector<std::string> shown;
        for (const Transform* child : Battle().VfxHolder()->Children()) {
            const auto* number = child->GetObject().GetComponent<DamageTextTween>();
            if (number && child->GetObject().IsActive()) shown.push_back(number->text->GetText());
        }
        return shown;
    };
    // Gives a number from the opening blow time to go, as the list below has to hold the boss's
    // alone.
    Wait(3);

    castle.TakenDamage(boss.Stat(CharacterStatType::Atk), &boss);
    // Strikes a castle that has already fallen. It must add no number and must not announce the
    // fall a second time.
    castle.TakenDamage(1, nullptr);
    EXPECT_EQ(castle.HealthStat().currentValue, 0);
    // The number shows the full cost of 5 although only 3 health was left, while the health itself
    // stops at 0.
    EXPECT_THAT(numbers(), ElementsAre("5"));
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(Battle().CountLose(), 2);
    EXPECT_THAT(hostCalls, Contains("loss after 0"));
}

TEST_F(MissionTest, GroupsComeByGameTimeAndFromTheThirdAtOnceOnAnEmptyField) {
    // The groups are listed out of order on purpose: they have to come at 0, 10 and 60 seconds,
    // whatever their place in the list.
    UseWave(R"([{"enemyType": "Boss", "spawnTime": 60, "amount": 1}, {"spawnTime": 0, "amount": 2},
                {"enemyType": "Elite", "spawnTime": 10, "amount": 1}])");
    BeginMission(0);
    BattleController::SetStateBattle(BattleState::Fight);
    const double start = Time::Now();
    auto& enemies = BattleController::EnemyUnits();
    const auto killAll = [&] {
        for (BaseCharacter* enemy : enemies) enemy->Die();
        ASSERT_TRUE(WaitUntil([&] { return enemies.empty(); }));
    };

    // Counts after one, two and three frames: the first group sends one enemy a frame and stops at
    // its amount of 2.
    for (const size_t count : {1u, 2u, 2u}) {
        Frames();
        EXPECT_EQ(enemies.size(), count);
    }
    killAll();
    ASSERT_TRUE(WaitUntil([&] { return !enemies.empty(); }));
    // The second group keeps to its time even though the field is empty. Its 10 seconds are game
    // time, so they are divided by the game speed before they are compared with the clock.
    EXPECT_NEAR(Time::Now() - start, 10 / TimeController::GameSpeed(), 0.15);
    EXPECT_EQ(enemies.front()->idCharacter, kEliteEnemyId);

    BaseCharacter& soldier = Dummy(Soldier("clubber", {0, 0}));
    killAll();
    Wait(1);
    EXPECT_TRUE(enemies.empty()) << "a soldier keeps the field from being empty";
    soldier.Die();
    // With the soldier gone the field is empty, and the third group comes within two seconds
    // instead of waiting for its time of 60.
    ASSERT_TRUE(WaitUntil([&] { return !enemies.empty(); }, 2));
    EXPECT_EQ(enemies.front()->idCharacter, kBossEnemyId);
    killAll();
    EXPECT_THAT(hostCalls, Contains("win after 1"));
}

TEST_F(MissionTest, AGroupCutShortByTheEndOfAFightStaysCut) {
    UseWave(R"([{"spawnTime": 0, "amount": 5}])");
    BeginMission(0);
    BattleController::SetStateBattle(BattleState::Fight);
    Frames(3);
    EXPECT_EQ(BattleController::EnemyUnits().size(), 3u) << "one a frame";
    // Ends the fight with three of the five enemies out. The two that are still owed must not turn
    // up in the next fight.
    BattleController::SetStateBattle(BattleState::EndFight);
    // The next wave has no data, so nothing of its own comes.
    BattleController::SetStateBattle(BattleState::Fight);
    Frames(10);
    EXPECT_TRUE(BattleController::EnemyUnits().empty());
    EXPECT_FALSE(Spawner().IsSpawnEnemyAll());
}

TEST_F(MissionTest, AKingSlimeSplitsWhereItFellUnlessItWasTheLast) {
    UseWave(R"([{"spawnTime": 0, "amount": 1}])");
    BeginMission(0);
    BattleController::SetStateBattle(BattleState::Fight);
    const Vec2 spot{1, 8};
    Enemy("king_slime", spot).Die();
    ASSERT_TRUE(WaitUntil([&] { return gold > 0; }));
    auto& enemies = BattleController::EnemyUnits();
    // More than two means that the wave's own enemy is not alone with a single piece. That enemy
    // also keeps the first slime from being the last one.
    ASSERT_GT(enemies.size(), 2u);
    EXPECT_NEAR(glm::distance(enemies.back()->GetTransform().Position(), spot), 1.5, 1e-4);

    for (BaseCharacter* enemy : enemies) enemy->Die();
    Wait(0.3f);
    Enemy("king_slime", spot).Die();
    // This slime has no other enemy beside it, so its death has to end the fight, and pieces would
    // leave the list filled.
    ASSERT_TRUE(WaitUntil([] { return !BattleController::IsFighting(); }, 2));
    EXPECT_TRUE(enemies.empty());
}

TEST_F(MissionTest, DefeatQuestsCountTheirRankOnceAndOnlyWhileRegistered) {
    OpenArena();
    SODefeatEnemyQuest any, elites;
    any.isAllUnit = true;
    any.questId = 901;
    any.valueToComplete = 10;
    elites.enemyType = EnemyUnitType::Elite;
    elites.questId = 902;
    elites.valueToComplete = 3;
    // One round holds a soldier and two enemies, only one of them an elite. The soldier must count
    // for neither quest.
    const auto round = [&] {
        Soldier("clubber", {0, 5}).Die();
        Enemy("ooze", {0, 8}).Die();
        Enemy("glyptodon", {0, 9}).Die();
        ASSERT_TRUE(WaitUntil([] { return BattleController::Characters().empty(); }));
    };
    any.RegisterHandler();
    // Registering twice must not count twice: the first round gives `any` 2 and not 4. It misses
    // the second round, while `elites` gains 1 in each.
    any.RegisterHandler();
    elites.RegisterHandler();
    round();
    any.UnRegisterHandler();
    round();
    EXPECT_EQ(any.CurrentProgress(), 2);
    EXPECT_EQ(elites.CurrentProgress(), 2);
    EXPECT_EQ(any.QuestDescription(), "Defeat 10 enemies");
    EXPECT_EQ(elites.QuestDescription(), "Defeat 3 Elite");
}

TEST_F(MissionTest, TheCameraFitsTheScreenAndGlidesBetweenBoardAndFight) {
    const struct {
        int height, insetTop;
        float size, offsetY;
    } screens[] = {{2160, 0, 9.6f, 0}, {1440, 0, 9.6f, 0}, {2520, 0, 11.2f, 1.6f}, {2520, 90, 11.2f, 0.8f}};
    for (const auto& screen : screens) {
        device.screen.y = screen.height;
        device.insetTop = screen.insetTop;
        OpenArena();
        const CameraController& controller = CameraController::Instance();
        const Transform& view = CameraController::MainCamera().GetTransform();
        EXPECT_NEAR(CameraController::MainCameraUI().OrthographicSize(), screen.size, 1e-4);
        Wait(0.6f);
        EXPECT_NEAR(view.Position().y, controller.posBattle->Position().y - screen.offsetY, 1e-4);
        EXPECT_NEAR(CameraController::WorldToUILocalPosition(view.Position()).y, 0, 1e-4);

        // A glide that is under way does not outlast the battle.
        BattleController::SetStateBattle(BattleState::Fight);
        // Leaves the battle in the frame in which the glide began. The wait is long enough for a
        // leftover glide to show itself by pulling the camera off the waiting place.
        BattleController::SetStateBattle(BattleState::None);
        Wait(0.6f);
        EXPECT_NEAR(view.Position().y, controller.posWaitBattle->Position().y - screen.offsetY, 1e-4);
    }
}

/// Soldiers leave the board through the gate, right over the castle's bar, and enemies strike the castle there.
TEST_F(MissionTest, NothingInTheFieldIsDrawnOverTheCastlesBar) {
    BeginMission(1);
    BaseCastle& castle = *Battle().CurrentCastle();
    castle.TakenDamage(1, nullptr);
    const Transform& bar = castle.healthBar->GetTransform();
    const std::vector<Renderer*> parts = bar.GetObject().GetComponentsInChildren<Renderer>();
    SortKey lowest = parts.front()->GetSortKey();
    // The bar has several parts, and a thing drawn above the lowest of them would already cover
    // some of it, so that key is the limit.
    for (const Renderer* part : parts) lowest = std::min(lowest, part->GetSortKey());
    const auto isPart = [&](const Renderer& renderer) { return std::ranges::count(parts, &renderer) > 0; };

    std::set<std::string> over;
    int crossed = 0;
    BattleController::SetStateBattle(BattleState::Fight);
    for (int frame = 0; frame < 600 && BattleController::IsFighting(); ++frame, Frames()) {
        // Every 15 frames a soldier leaves, archer and clubber in turn, spread over the columns
        // from -3 to 3.
        if (frame % 15 == 0) Soldier(frame % 30 == 0 ? "archer" : "clubber", {frame % 7 - 3.0f, -2});
        const Rect box = parts.front()->Bounds().value();
        for (const Renderer* renderer : Scenes::FindAll<Renderer>()) {
            if (!renderer->IsRunning() || isPart(*renderer) || renderer->GetObject().Layer() != bar.GetObject().Layer())
                continue;
            const std::optional<Rect> drawn = renderer->Bounds();
            // A renderer that reports no bounds is not skipped, as it might be drawn anywhere.
            if (drawn && !Overlap(*drawn, box)) continue;
            // Counts characters' renderers that met the bar, so that the test cannot pass merely
            // because nobody came near it.
            crossed += renderer->GetObject().GetComponentInParent<BaseCharacter>() != nullptr;
            if (renderer->GetSortKey() > lowest) over.insert(renderer->GetObject().Name());
        }
    }
    EXPECT_GT(crossed, 0) << "no soldier came near the bar";
    EXPECT_THAT(over, testing::IsEmpty());
}

}  // namespace

}  // namespace tuskwatch
