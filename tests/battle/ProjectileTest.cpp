/*
 * Launches projectiles made from small templates at oozes, the castle or a soldier, and checks
 * where they land and what they cost. `Aimed` writes and loads a template, spawns it from the pool
 * and sets damage and target; the test then launches it, and `Fly` waits until it is inactive.
 * What happens between launch and landing, such as a death, a move or the end of the fight, is the
 * point of most tests.
 */
#include "BattleTest.h"
#include "battle/projectile/RageProjectile.h"
#include "core/pool/WzPool.h"

namespace tuskwatch {
namespace {

class ProjectileTest : public BattleTest {
protected:
    /// Ready to launch from the foot of the lane, with a damage of 100.
    BaseProjectile& Aimed(ITargetAble& target, const std::string& component = R"("BaseProjectile": {})") {
        // The number of files grows with every template added, which gives each missile a key of
        // its own.
        const std::string key = fmt::format("templates/missile{}", content->files.size());
        content->files[key] = R"({"components": {)" + component + "}}";
        const Template<BaseProjectile> source = &Content::Get().LoadTemplate(key);
        return WzPool::Spawn(source, Vec2{0, 0}, 0)->Init(100).SetTargetCharacter(&target);
    }

    void Fly(BaseProjectile& projectile) {
        ASSERT_TRUE(WaitUntil([&] { return !projectile.GetObject().IsActive(); }, 3));
    }

    const std::string kArea =
        R"("BaseProjectile": {"data": {"aoe": true, "radiusAoeLimit": 2, "percentAoeDame": 0.5}})";
};

TEST_F(ProjectileTest, NeverOvershootsAtALowFrameRate) {
    frameSeconds = 0.1;
    OpenArena();
    // Steps smaller than a frame's travel vary how much of the way is left in the last frame,
    // where an overshoot would show.
    for (float y = 6; y < 7.2f; y += 0.13f) {
        BaseCharacter& ooze = Dummy(Enemy("ooze", {0, y}));
        BaseProjectile& missile = Aimed(ooze);
        missile.Launch();
        Fly(missile);
        EXPECT_EQ(Lost(ooze), 100) << y;
    }
}

TEST_F(ProjectileTest, AnAreaHitStrikesItsTargetThreeTimesOrLandsWhereItDied) {
    OpenArena();
    BaseCharacter& target = Dummy(Enemy("ooze", {0, 8}));
    BaseCharacter& beside = Dummy(Enemy("ooze", {1, 8}));
    BaseProjectile& first = Aimed(target, kArea);
    first.Launch();
    Fly(first);
    // The target loses 250 from a damage of 100, while the neighbour, one unit off and inside the
    // radius of 2, loses 100.
    EXPECT_EQ(Lost(target), 250);
    EXPECT_EQ(Lost(beside), 100);

    BaseProjectile& second = Aimed(target, kArea);
    second.Launch();
    // With its target dead in mid-flight the missile still bursts there, and the neighbour goes
    // from 100 lost to 200.
    target.Die();
    Fly(second);
    EXPECT_EQ(Lost(beside), 200);
}

TEST_F(ProjectileTest, HomesOnlyWhenAuthoredTo) {
    OpenArena();
    for (const bool homes : {true, false}) {
        BaseCharacter& ooze = Dummy(Enemy("ooze", {-3, 8}));
        BaseProjectile& missile = Aimed(ooze);
        missile.data.isFollowTarget = homes;
        // The target is set again because the flag changed after `Aimed` had already set it.
        missile.SetTargetCharacter(&ooze).Launch();
        ooze.GetTransform().SetPosition({3, 8});
        Fly(missile);
        EXPECT_NEAR(missile.GetTransform().Position().x, homes ? 3 : -3, 0.1);
    }
}

TEST_F(ProjectileTest, DoesNoHarmToANewLifeOrAfterItsTimeOrTheFight) {
    OpenArena();
    BaseCharacter& ooze = Enemy("ooze", {0, 8});
    BaseProjectile& late = Aimed(ooze);
    late.Launch();
    ooze.OnDisappear();
    BattleController::OnCharacterDead().Dispatch(ooze);
    // Makes sure that the pool returned the same object. Only then does the missile still point at
    // an ooze that lives anew.
    ASSERT_EQ(&Dummy(Enemy("ooze", {0, 8})), &ooze);
    Fly(late);

    // A life of 0.2 seconds runs out before the ooze is reached.
    BaseProjectile& weary = Aimed(ooze, R"("BaseProjectile": {"data": {"lifeTime": 0.2}})");
    weary.Launch();
    Fly(weary);
    EXPECT_EQ(Lost(ooze), 0);

    BaseProjectile& flying = Aimed(ooze);
    flying.Launch();
    BattleController::SetStateBattle(BattleState::EndFight);
    EXPECT_FALSE(flying.GetObject().IsActive());
}

TEST_F(ProjectileTest, AFallenShootersShotStillCostsTheCastleOnlyItsRank) {
    OpenArena();
    BaseCastle& castle = *Battle().CurrentCastle();
    BaseCharacter& shooter = Enemy("ooze", {0, 8});
    BaseProjectile& missile = Aimed(castle).InitAttacker(&shooter);
    missile.Launch();
    shooter.OnDisappear();
    Fly(missile);
    // The castle loses 1, the cost of the shooter's rank, and not the missile's damage of 100.
    EXPECT_EQ(castle.MaxHp() - castle.HealthStat().currentValue, 1);
}

TEST_F(ProjectileTest, RageBuffsAndGrowsASoldierWhoIsStillAppearing) {
    OpenArena();
    BaseCharacter& soldier = Soldier("clubber", {0, 0});
    const float attack = soldier.Stat(CharacterStatType::Atk);
    const float size = soldier.BaseScaleValue();
    Aimed(soldier, R"("RageProjectile": {"statsAddVales": [
        {"currentStat": "Atk", "valueAdd": 5, "isAddValue": true}, {"currentStat": "Atk", "valueAdd": 2}]})")
        .Launch();
    Settle();
    // The first entry adds and the second, without `isAddValue`, multiplies, in that order: an
    // attack of 10 would become (10 + 5) * 2 = 30.
    EXPECT_EQ(soldier.Stat(CharacterStatType::Atk), (attack + 5) * 2);
    EXPECT_FLOAT_EQ(soldier.GetTransform().LocalScale().y, size * 1.5f);
    EXPECT_EQ(Lost(soldier), 0);
    // Once the rage is done the soldier has to walk on up the lane.
    Wait(1);
    EXPECT_GT(soldier.GetTransform().Position().y, 0.5f);
}

}  // namespace

}  // namespace tuskwatch
