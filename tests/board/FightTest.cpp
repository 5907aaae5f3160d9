/*
 * Plays fights on the test board and checks how clocks, soldier tokens and skill tokens behave in
 * them. Tokens are put on cells, a fight is started, and then Wait or Frames lets time pass before
 * soldiers, wounds, gauges or effects are read. ClockTest lets the clock turn and records the
 * cells that it fires, while TokenTest stops the clocks and fires cells itself, so that a test
 * decides the moment of each firing. The last fixture cuts a fight short and looks for remains of
 * it in the next one.
 */
#include "BoardTest.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/unit/BaseCharacter.h"
#include "board/skills/LightningEffectRenderer.h"
#include "board/skills/Skills.h"
#include "board/skills/Zones.h"
#include "core/pool/WzPoolers.h"
#include "data/Constant.h"
#include "data/TimeController.h"
#include "engine/flow/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioSource.h"

namespace tuskwatch {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// The order matters: it is the order in which the hand passes the cells, starting from the top,
// and the clock test compares its firings with it by index modulo 6.
const std::vector<Vec2Int> kRing{kUp, kUpRight, kDownRight, kDown, kDownLeft, kUpLeft};

// Keeps the cells in the order in which they fire. The listener is added after the base set-up and
// writes to a member, so a test can clear the list between two fights.
class ClockTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ItemClock::OnTriggerLock().AddListener([this](GridNode& cell) { fired.push_back(cell.NodeIndex()); });
    }

    std::vector<Vec2Int> fired;
};

TEST_F(ClockTest, TheHandPointsAtEachCellThatItFiresAndSkipsNoneAtItsFastest) {
    // Long frames together with a raised game speed make the hand move far in one frame, which is
    // when a cell could be passed over.
    frameSeconds = 1.0 / 30;
    TimeController::SetGameSpeed(Constant::SpeedUpX2);
    // With a rate of 1, one firing is enough to release a boost, so each of the six cells speeds
    // the clock up as the hand comes by.
    Skill(SkillType::SpeedUp).spawnRate = 1;
    for (const Vec2Int cell : kRing) Put(Skill(SkillType::SpeedUp), cell);
    const ItemClock& clock = On<ItemClock>(kCenter);
    const float baseSpeed = clock.RotationSpeed();
    float topSpeed = 0;
    ItemClock::OnTriggerLock().AddListener([&](GridNode& cell) {
        // A rotation of 0 means that the hand points up, hence the 90: rotation 0 gives the
        // direction (0, 1), and -60 gives 30 degrees, the cell at the upper right.
        const Vec2 hand = DirectionOf(90 + clock.centerTransform->Rotation());
        EXPECT_EQ(Grid().GetNode(clock.GetTransform().Position() + hand), &cell);
        topSpeed = std::max(topSpeed, clock.RotationSpeed());
    });

    StartEmptyFight();
    Wait(20);

    // More than ten full turns are required, so the loop below cannot pass on a handful of
    // firings.
    ASSERT_GT(fired.size(), 60u);
    for (size_t i = 0; i < fired.size(); ++i) ASSERT_EQ(fired[i], kRing[i % 6]) << i;
    // The boosts add up instead of multiplying: with all six active and a boost of 0.5, the speed
    // would be 1 + 6 * 0.5 = 4 times the base.
    EXPECT_NEAR(topSpeed, baseSpeed * (1 + 6 * On<SkillSpeedUp>(kUp).speedBoost), 0.1f);
}

// Each fight is ended after 0.8, before the clock has fired. A delay left over from it would fire
// about 0.45 to 0.6 into the next fight, well before the 1.25 at which the list must still be
// empty. The new delay has to end between 1.25 and 1.4.
TEST_F(ClockTest, TheStartDelayDoesNotOutliveItsFight) {
    for (const BattleState end : {BattleState::EndFight, BattleState::None}) {
        StartEmptyFight();
        Wait(0.8f);
        BattleController::SetStateBattle(end);
        // After None a battle has to be begun again before a fight can start; after EndFight the
        // same battle goes on.
        if (end == BattleState::None) BattleController::Instance().BeginStartBattle(0);
        fired.clear();
        StartEmptyFight();
        Wait(1.25f);
        EXPECT_TRUE(fired.empty());
        Wait(0.15f);
        EXPECT_THAT(fired, ElementsAre(kUp));
        BattleController::SetStateBattle(BattleState::EndFight);
    }
}

/// The clocks stand still: cells are fired by hand.
class TokenTest : public BoardTest {
protected:
    // Large enough that a dummy outlives the hits of these tests, and the mark from which Wounds
    // measures.
    static constexpr float kHealth = 10000;

    template <class Token = ItemSkill>
    Token& PutSkill(SkillType type, Vec2Int cell = kUp) {
        // One firing then fills the gauge. The rate is set on the data of the skill type, not on
        // the single token.
        Skill(type).spawnRate = 1;
        return Put<Token>(Skill(type), cell);
    }

    void Begin() {
        // This reaches the clocks that are on the board now, so tokens and clocks are put before
        // Begin is called.
        for (ItemClock* clock : Scenes::FindAll<ItemClock>()) clock->amountTrigger = 0;
        StartEmptyFight();
    }

    /// Enemies that stand still and take anything.
    std::vector<BaseCharacter*> Dummies(const std::vector<Vec2>& places) {
        for (const Vec2 place : places) {
            BattleController::Instance().GetSpawnObjInBattle().SpawnEnemy(0);
            // The enemy just spawned is the last in the list, which is why it is adjusted before
            // the next one is spawned.
            BaseCharacter& enemy = *BattleController::EnemyUnits().back();
            enemy.GetTransform().SetPosition(place);
            enemy.Stats()[CharacterStatType::Hp] = {CharacterStatType::Hp, kHealth, kHealth};
            enemy.BuffStats(CharacterStatType::MoveSpeed, 0, false);
            enemy.ResetSpeed();
        }
        Wait(1);
        // The whole list comes back, not only the new enemies: after a call with one place and a
        // call with two, the new ones are at 1 and 2.
        return BattleController::EnemyUnits();
    }

    // Holds for enemies made by Dummies alone, since it assumes that they began with kHealth.
    static float Wounds(const BaseCharacter* enemy) { return kHealth - enemy->Stat(CharacterStatType::Hp); }
    static size_t Soldiers() { return BattleController::PlayerUnits().size(); }

    template <class T>
    static std::vector<T*> Running() {
        std::vector<T*> all = Scenes::FindAll<T>();
        // FindAll may also return objects that are switched off, such as pooled ones, so these are
        // dropped here.
        std::erase_if(all, [](const T* one) { return !one->IsRunning(); });
        return all;
    }

    static int PoisonSounds() {
        return static_cast<int>(std::ranges::count_if(Running<AudioSource>(), [](const AudioSource* source) {
            // Clips are compared by address, which relies on Load giving the same object for the
            // same path.
            return source->IsPlaying() && source->Clip() == &AudioClip::Load("sound/skill_poison_area");
        }));
    }
};

TEST_F(TokenTest, AGaugeReleasesItsWholePartKeepsTheRestAndIgnoresFiringsWhileItCools) {
    Melee().spawnRate = 1.25f;
    Melee().levelUpSpawnRate = {1, 2, 3, 4};
    Melee().coolDown = 1;
    // The level multiplies the rate: 1.25 * 2 = 2.5 per firing.
    Put<ItemUnit>(Melee(), kUp).LevelUp();
    Wait(0.5f);
    EXPECT_TRUE(Sight::Shows("Spawn rate: 1.25 > 2.5"));
    Begin();

    // A firing of another cell must add nothing to this gauge.
    Fire(kDown);
    Fire(kUp);
    Wait(0.9f);
    // At 0.9 the cool-down of 1 is still running, so this firing is lost. Were it counted, the
    // total at the end would be higher than 5.
    Fire(kUp);
    Wait(0.2f);
    EXPECT_EQ(Soldiers(), 2u);
    // The first firing released 2 of 2.5 and kept 0.5. Now 0.5 + 2.5 = 3 releases three more, 5 in
    // all.
    Fire(kUp);
    Wait(0.5f);
    EXPECT_EQ(Soldiers(), 5u);
}

TEST_F(TokenTest, AReleaseEmptiesTheGaugeWhichDrainsFromFullAndShowsTheKeptFractionOnlyAtTheNextFiring) {
    Melee().spawnRate = 0.6f;
    Melee().levelUpSpawnRate = {1, 2, 3, 4};
    Melee().coolDown = 1;
    const ItemUnit& token = Put<ItemUnit>(Melee(), kUp);
    const auto shown = [&token] { return token.iconFill->GetMaterial().GetFloat(ShaderProperty::ClipUvUp); };
    Begin();
    // The icon reads 1 before the first firing although the gauge is empty.
    EXPECT_EQ(shown(), 1);

    Fire(kUp);
    EXPECT_FLOAT_EQ(shown(), 0.6f);
    // 0.6 + 0.6 = 1.2 releases one soldier and keeps 0.2, while the icon drops to 0 in the same
    // step.
    Fire(kUp);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(token.IsCoolDown());
    EXPECT_NEAR(token.GaugeValue(), 0.2f, 1e-5f);
    // From the next frame on the icon shows the cool-down, running from 1 to 0 over one second,
    // and no longer the gauge.
    Frames();
    EXPECT_NEAR(shown(), 1, 0.05f);
    Wait(0.5f);
    EXPECT_NEAR(shown(), 0.5f, 0.05f);
    Wait(0.6f);
    EXPECT_FALSE(token.IsCoolDown());
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Soldiers(), 1u);

    // Only now does the kept part show: 0.2 + 0.6 = 0.8.
    Fire(kUp);
    EXPECT_NEAR(shown(), 0.8f, 1e-5f);
}

TEST_F(TokenTest, AOneAtATimeTokenIsLockedUntilItsSoldierHasDied) {
    SOUnitPlayerHexa& mammoth = Hero(PlayerUnitType::MammothRider);
    mammoth.spawnRate = 1;
    mammoth.coolDown = 0.5f;
    const ItemUnit& token = Put<ItemUnit>(mammoth, kUp);
    Begin();
    // The cool-down of 0.5 is over before the second firing, so only the lock can hold back a
    // second soldier.
    for (int i = 0; i < 2; ++i) {
        Fire(kUp);
        Wait(1);
    }
    ASSERT_EQ(Soldiers(), 1u);
    EXPECT_TRUE(token.iconLock->IsRunning());

    BattleController::PlayerUnits().front()->TakenDamage(1e9f, nullptr);
    // The soldier may stay in the list for a while after the blow, so the test waits until it has
    // left.
    ASSERT_TRUE(WaitUntil([] { return Soldiers() == 0; }));
    EXPECT_FALSE(token.iconLock->IsRunning());
    Fire(kUp);
    Frames(2);
    EXPECT_EQ(Soldiers(), 1u);
}

TEST_F(TokenTest, ARockHitsTheNearestEnemyInReachAndWithoutOneDoesNotCoolDown) {
    const auto& rock = PutSkill<SkillRock>(SkillType::BigRock);
    Begin();
    // This enemy is out of reach. Firing at it must neither start the cool-down nor leave anything
    // in the gauge.
    Dummies({{0, 10}});
    Fire(kUp);
    EXPECT_FALSE(rock.IsCoolDown());
    EXPECT_EQ(rock.GaugeValue(), 0);

    // These two become enemies 1 and 2, behind the one from the first call. The rock must pick
    // (-1, 6).
    const auto enemies = Dummies({{3, 7.5f}, {-1, 6}});
    Fire(kUp);
    EXPECT_TRUE(rock.IsCoolDown());
    Wait(1.5f);
    EXPECT_EQ(Wounds(enemies[1]), 0);
    const float damage = rock.damage.baseDmg + rock.damage.percentDmg * SOPlayerData::Instance()->TotalDmgNormal();
    EXPECT_NEAR(Wounds(enemies[2]), damage, 0.01f);
}

TEST_F(TokenTest, LightningHopsFromTheNearestEnemyOutwards) {
    const auto& lightning = PutSkill<SkillLightning>(SkillType::LightningStrike);
    lightning.lightningEffect->maxBounces = 2;
    Begin();
    const auto enemies = Dummies({{0, 8}, {2, 7}, {-1, 6}});
    const auto wounds = [&] { return std::vector{Wounds(enemies[0]), Wounds(enemies[1]), Wounds(enemies[2])}; };
    const auto struck = FloatNear(lightning.damage.CurrentDmg(), 0.01f);

    Fire(kUp);
    // The strikes are spread over time: one has landed at 0.15, the line reaches the second enemy
    // at 0.4, and by 0.7 both are wounded and the line is empty.
    Wait(0.15f);
    EXPECT_THAT(wounds(), ElementsAre(0, 0, struck));
    Wait(0.25f);
    EXPECT_THAT(lightning.lightningEffect->lineRenderer->Positions(), testing::Contains(Vec2{2, 7}));
    Wait(0.3f);
    EXPECT_THAT(wounds(), ElementsAre(0, struck, struck));
    EXPECT_EQ(lightning.lightningEffect->lineRenderer->PositionCount(), 0);
}

TEST_F(TokenTest, MudSlowsAndPoisonAlsoWoundsAtEachTickInsideItsCircle) {
    PutSkill(SkillType::MudZone, kUp);
    PutSkill(SkillType::Poison, kUpLeft);
    Begin();
    // The second enemy stands about 0.76 from the first and has to be inside each zone; the third,
    // about 3.16 away, has to be outside.
    const auto enemies = Dummies({{0, 6}, {0.7f, 6.3f}, {3, 7}});
    // Mud comes first and does no damage, so the wounds read after the second pass are the
    // poison's alone. Each pass waits for its zone to end, which leaves a single running zone for
    // front().
    for (const Vec2Int cell : {kUp, kUpLeft}) {
        Fire(cell);
        ASSERT_TRUE(WaitUntil([] { return !Running<MudZone>().empty(); }));
        const MudZone& zone = *Running<MudZone>().front();
        const double start = Time::Now();
        EXPECT_FLOAT_EQ(enemies[1]->SlowValue(), zone.slowValue);
        EXPECT_EQ(enemies[2]->SlowValue(), 1);

        // A poison zone is also a MudZone, so the search above finds both kinds and the cast tells
        // them apart.
        const auto* poison = dynamic_cast<const PoisonZone*>(&zone);
        EXPECT_EQ(poison != nullptr, cell == kUpLeft);
        // Poison is heard for the whole of its zone's life, from the frame after the one that loads its clip, and
        // not after it.
        int silentFrames = 0;
        ASSERT_TRUE(WaitUntil([&] {
            silentFrames += poison && zone.IsRunning() && Time::Now() > start && PoisonSounds() != 1;
            return !zone.IsRunning();
        }));
        EXPECT_EQ(silentFrames, 0);
        EXPECT_EQ(PoisonSounds(), 0);
        // The zone's time is game time, so at a higher game speed it passes sooner on the clock
        // used here.
        EXPECT_NEAR(Time::Now() - start, zone.timeUse / TimeController::GameSpeed(), 0.1);
        // The wounds match one tick per second of timeUse: 3 seconds would make three times the
        // damage.
        EXPECT_NEAR(Wounds(enemies[1]), poison ? zone.timeUse * poison->damage.CurrentDmg() : 0, 0.01f);
        EXPECT_EQ(Wounds(enemies[2]), 0);
    }
}

TEST_F(TokenTest, RagePicksEachSoldierOnce) {
    Melee().spawnRate = 1;
    Put(Melee(), kDown);
    const ItemSkill& first = PutSkill(SkillType::Rage, kUp);
    const ItemSkill& second = PutSkill(SkillType::Rage, kUpLeft);
    Begin();
    Fire(kDown);
    Wait(1);
    const BaseCharacter& soldier = *BattleController::PlayerUnits().at(0);
    const float attack = soldier.Stat(CharacterStatType::Atk);

    Fire(kUp);
    // No time passes between the two firings, so the first token must claim the soldier at once.
    // The second then finds nobody left to pick and does not cool down.
    Fire(kUpLeft);
    EXPECT_TRUE(first.IsCoolDown());
    EXPECT_FALSE(second.IsCoolDown());
    Wait(1);
    EXPECT_GT(soldier.Stat(CharacterStatType::Atk), attack);
}

TEST_F(TokenTest, ASpeedUpBoostsEveryClockOverItsCellWhileItCools) {
    const ItemClock& small = On<ItemClock>(kCenter);
    const ItemClock& big = Put<ItemClock>(BigClock(), kBeside);
    const float boost = PutSkill<SkillSpeedUp>(SkillType::SpeedUp, kUpRight).speedBoost;
    PutSkill(SkillType::SpeedUp, kUp);
    const auto boosts = [&] {
        // An unboosted clock makes one turn per coolDown, so this gives the boost as a fraction:
        // with a coolDown of 4 the base is 90 degrees a second, and 135 gives 0.5.
        return std::vector{small.RotationSpeed() * small.Data().coolDown / 360 - 1,
                           big.RotationSpeed() * big.Data().coolDown / 360 - 1};
    };
    Begin();
    // The upper right cell lies under both clocks and the top cell under the small one only, hence
    // two boosts against one.
    Fire(kUpRight);
    Fire(kUp);
    EXPECT_THAT(boosts(), ElementsAre(FloatNear(2 * boost, 1e-4f), FloatNear(boost, 1e-4f)));
    Wait(Skill(SkillType::SpeedUp).coolDown + 0.1f);
    EXPECT_THAT(boosts(), testing::Each(FloatNear(0, 1e-4f)));
}

class FightEndTest : public TokenTest, public testing::WithParamInterface<BattleState> {};

TEST_P(FightEndTest, NothingOfAFightGoesOn) {
    // One firing releases nine soldiers and keeps 0.5, so there is both a large release and a
    // remainder to clear.
    Melee().spawnRate = 9.5f;
    const ItemUnit& hero = Put<ItemUnit>(Melee(), kDown);
    const auto& lightning = PutSkill<SkillLightning>(SkillType::LightningStrike, kUp);
    const auto& speedUp = PutSkill<SkillSpeedUp>(SkillType::SpeedUp, kDownLeft);
    const auto whirls = [&speedUp] {
        return std::ranges::count_if(Running<ParticleSystem>(), [&speedUp](const ParticleSystem* effect) {
            // A pooled effect is recognised by the asset that it was cloned from.
            return WzPoolers::Instance().GetKeyFromClone(effect->GetObject()) == speedUp.boostVfx.Asset();
        });
    };
    PutSkill(SkillType::Poison, kUpLeft);
    PutSkill(SkillType::Poison, kUpRight);
    const ItemClock& clock = On<ItemClock>(kCenter);
    const float baseSpeed = clock.RotationSpeed();
    Begin();
    Dummies({{0, 6}, {2, 7}, {-2, 7}});
    Fire(kUpLeft);
    Fire(kUpRight);
    // The poison sounds start a little after the firing, so the test waits for both before it sets
    // off the shorter effects.
    ASSERT_TRUE(WaitUntil([] { return PoisonSounds() == 2; }));
    for (const Vec2Int cell : {kDown, kUp, kDownLeft}) Fire(cell);
    Wait(0.15f);
    ASSERT_GT(whirls(), 0);

    BattleController::SetStateBattle(GetParam());
    // Read without a frame in between: the effects have to be gone when the state is set, not some
    // time later.
    EXPECT_EQ(whirls(), 0);

    EXPECT_TRUE(Running<MudZone>().empty());
    EXPECT_EQ(PoisonSounds(), 0);
    EXPECT_FALSE(hero.IsCoolDown());
    EXPECT_EQ(hero.GaugeValue(), 0);
    // A new fight gives leftover work of the old one a chance to show itself.
    Begin();
    for (int frame = 0; frame < 20; ++frame, Frames()) {
        ASSERT_EQ(lightning.lightningEffect->lineRenderer->PositionCount(), 0);
    }
    // Long enough for a boost timer of the old fight to run out. If it still took its boost away,
    // the speed would no longer equal the base.
    Wait(Skill(SkillType::SpeedUp).coolDown);
    EXPECT_EQ(Soldiers(), 0u);
    EXPECT_EQ(clock.RotationSpeed(), baseSpeed);
}

INSTANTIATE_TEST_SUITE_P(Ends, FightEndTest, testing::Values(BattleState::EndFight, BattleState::None));

}  // namespace
}  // namespace tuskwatch
