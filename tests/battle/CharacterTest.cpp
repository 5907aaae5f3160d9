/*
 * Plays fights on the real battlefield in simulated frames and checks what can be observed: health
 * lost, gold paid, targets chosen, positions, colours and sounds. A typical test opens an arena,
 * spawns units at chosen points, turns some into dummies so that a single behaviour is left to
 * watch, and then waits for a condition with a time limit. Spawned units come from a pool and join
 * the controller's character list, whose order several tests rely on. Units that have just been
 * spawned cannot fight yet, hence the waits before skills or exact timings are tested.
 */
#include <map>
#include <numeric>

#include <gmock/gmock.h>

#include "BattleTest.h"
#include "audio/AudioManager.h"
#include "battle/BattleUtils.h"
#include "battle/CameraController.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "battle/feedback/HealthBar.h"
#include "battle/fsm/Tickers.h"
#include "battle/states/MeleeAttacks.h"
#include "battle/unit/NearestTarget.h"
#include "data/enemy/SOEnemyData.h"
#include "data/player/SOPlayerData.h"
#include "engine/animation/Rig.h"
#include "engine/flow/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteRenderer.h"

namespace tuskwatch {
namespace {

using enum CharacterStatType;
using ::testing::Contains;
using ::testing::Not;
using CharacterTest = BattleTest;

/// Whether a clip whose key begins so is sounding.
bool Sounding(std::string_view key) {
    // A source may have no clip, so that is checked before its key is read. The prefix match also
    // accepts longer keys that begin the same way.
    return std::ranges::any_of(
        AudioManager::Instance().GetObject().GetComponents<AudioSource>(), [key](AudioSource* source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Key().starts_with(key);
        });
}

// One frame lasts from 0.05 s at 20 fps down to about 0.007 s at 144 fps, so behaviour that
// depends on the length of a frame shows up at one end or the other.
constexpr int kFrameRates[] = {20, 30, 60, 144};
constexpr int kEnemySets = 3;

TEST_F(CharacterTest, EveryEnemyGetsToTheCastleStrikesOnceByRankAndFalls) {
    for (const int fps : kFrameRates) {
        frameSeconds = 1.0 / fps;
        for (int map = 0; map < kEnemySets; ++map) {
            OpenArena(map);
            for (const auto& [id, record] : SOEnemyData::Instance()->UnitInfos()) {
                SCOPED_TRACE(fmt::format("enemy {} of map {} at {} fps", id, map, fps));
                BaseCastle& castle = *Battle().CurrentCastle();
                // Castle and gold start afresh for each enemy. Otherwise the damage would add up
                // over the loop, and gold from the previous enemy would end the second wait at
                // once.
                castle.OnCreate({.initValue = 100});
                gold = 0;
                Spawner().SpawnEnemy(id);
                // A boss falls with its roar; any other enemy with the clink of the gold that it pays.
                const std::string_view fall = id == kBossEnemyId ? "sound/boss_die" : "sound/coindrop";
                ASSERT_TRUE(WaitUntil([&] { return Sounding(fall); }, 30));
                ASSERT_TRUE(WaitUntil([&] { return gold > 0; }, 30));
                // The loss is exact, so a second strike would show: an ordinary enemy has to leave
                // 99 of 100, an elite 98 and a boss 95. It is read before the wait for offspring,
                // which could add damage of their own.
                EXPECT_EQ(100 - castle.HealthStat().currentValue, id == kBossEnemyId ? 5 : id == kEliteEnemyId ? 2 : 1);
                ASSERT_TRUE(WaitUntil([] { return BattleController::Characters().empty(); })) << "offspring stall";
            }
        }
    }
}

TEST_F(CharacterTest, EveryPairingEnragedOrNotComesToBlows) {
    for (const int fps : kFrameRates) {
        frameSeconds = 1.0 / fps;
        for (int map = 0; map < kEnemySets; ++map) {
            OpenArena(map);
            for (const SOUnitPlayerHexa* hero : SOPlayerData::Instance()->unitInfos) {
                for (const auto& [id, record] : SOEnemyData::Instance()->UnitInfos()) {
                    for (const bool isEnraged : {false, true}) {
                        auto& soldier = Spawner().SpawnCharacter(hero->unitPlayerInfo.GetPrefabUnit(), {-1, 7});
                        auto& enemy = Spawner().SpawnCharacter(record->GetPrefabUnit(), {1, 11});
                        // Extra health on both sides keeps one from falling before the other has
                        // been hit, since the wait below needs a loss on each.
                        soldier.BuffStats(Hp, 1000, false);
                        enemy.BuffStats(Hp, 1000, false);
                        if (isEnraged) soldier.OnRageSkill();
                        EXPECT_TRUE(WaitUntil([&] { return Lost(soldier) > 0 && Lost(enemy) > 0; }))
                            << hero->ContentKey() << " and enemy " << id << " of map " << map << " at " << fps;
                        // Clears both fighters by restarting the battle on the same field, which
                        // spares a new runtime for each pairing.
                        ResetArena(map);
                    }
                }
            }
        }
    }
}

TEST_F(CharacterTest, SoldiersLeaveThroughTheGateAndDoNotStack) {
    OpenArena();
    // Odd ones start at x = -3 and even ones at 3.5, six to a spot, so they have to spread out as
    // well as find the gate in the middle.
    for (int i = 0; i < 12; ++i) Soldier("clubber", {i % 2 ? -3 : 3.5f, -1});
    const auto& soldiers = BattleController::PlayerUnits();
    // The wait ends on success, when all are beyond y = 6, or early when one stands in the wall's
    // band away from the gate. At (1.0, 1.8) a soldier is in the wall and ends it, failing the
    // check below; at (0.5, 1.8) he is in the gate and the wait goes on.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return std::ranges::all_of(
                       soldiers,
                       [](const BaseCharacter* soldier) { return soldier->GetTransform().Position().y > 6; }) ||
                   std::ranges::any_of(soldiers, [](const BaseCharacter* soldier) {
                       const Vec2 at = soldier->GetTransform().Position();
                       return at.y > 1.5f && at.y < 2.1f && std::abs(at.x) > 0.8f;
                   });
        },
        30));
    for (const BaseCharacter* a : soldiers) {
        ASSERT_GT(a->GetTransform().Position().y, 6) << "someone walked through the wall";
        for (const BaseCharacter* b : soldiers) {
            if (a != b) {
                EXPECT_GT(glm::distance(a->GetTransform().Position(), b->GetTransform().Position()), 0.35f);
            }
        }
    }
}

TEST_F(CharacterTest, WhoeverIsInThePoolIsGoneAndANewLifeStartsClean) {
    OpenArena();
    BaseCharacter& soldier = Soldier("archer", {0, 3});
    // The archer must hardly hurt the ooze, which has to reach the castle and fall there with
    // health left.
    soldier.BuffStats(Atk, 0.01f, false);
    BaseCharacter& ooze = Enemy("ooze", {3, 3});
    ASSERT_TRUE(WaitUntil([&] { return ooze.Fsm().IsIn(StateID::Die); }));
    EXPECT_GT(Health(ooze), 0) << "it falls at the castle with health left";
    EXPECT_TRUE(ooze.IsDie());
    // A stun would normally force a state of its own; one that is falling has to stay in Die.
    ooze.MakeStun(1);
    EXPECT_TRUE(ooze.Fsm().IsIn(StateID::Die));

    // The payment marks the end of the fall. From here on the reference points to a pooled object,
    // which must ignore damage and still count as dead.
    ASSERT_TRUE(WaitUntil([&] { return gold > 0; }, 1));
    const float left = Health(ooze);
    ooze.TakenDamage(5, nullptr);
    EXPECT_EQ(Health(ooze), left);
    EXPECT_TRUE(ooze.IsDie());
    EXPECT_EQ(soldier.Target(), nullptr);
    // The same address comes back, so a soldier who had kept the old pointer would now aim at the
    // newcomer without having chosen it.
    ASSERT_EQ(&Enemy("ooze", {3, 3}), &ooze);
    EXPECT_EQ(soldier.Target(), nullptr) << "the same object, but another ooze";

    // Gives the archer a target, rage and a slow, so that the checks after its return have
    // something to find if a reset is left out.
    soldier.UpdateTargetIfNeeded();
    soldier.OnRageSkill();
    soldier.MakeSlowdown(5, 0.5f);
    // Ending the fight sends the archer to the pool, as the next line shows by getting the same
    // object back.
    BattleController::SetStateBattle(BattleState::EndFight);
    ASSERT_EQ(&Soldier("archer", {0, 3}), &soldier);
    EXPECT_FALSE(soldier.IsHasTarget() || soldier.IsHaveRageSkill() || soldier.IsCanBattle());
    EXPECT_EQ(soldier.SlowValue(), 1);
    EXPECT_EQ(soldier.skeletonAnimation->GetColor(), kWhite);
}

TEST_F(CharacterTest, WhoFallsAtTheGateIsNoOnesTargetTakesNoHitAndPaysOnce) {
    OpenArena();
    // Sixteen oozes strike here, so the castle gets far more health than they can take and the
    // battle does not end halfway.
    Battle().CurrentCastle()->OnCreate({.initValue = 1000});
    // Sturdy guards at the castle, among enemies that come in right at the gate, strike it and fall.
    constexpr std::array kGuards{"archer", "clubber", "pebble", "chieftain", "slinger", "firecaller"};
    for (size_t i = 0; i < kGuards.size(); ++i) {
        // Six guards stand 1.5 apart from x = -3.75 to 3.75, which covers the width where the
        // oozes come in. More health keeps them standing, and weaker blows let part of the oozes
        // through to the castle.
        BaseCharacter& guard = Soldier(kGuards[i], {i * 1.5f - 3.75f, 2});
        guard.BuffStats(Hp, 100, false);
        guard.BuffStats(Atk, 0.6f, false);
    }

    struct Fall {
        float health;
        float clipTime;
    };
    // Holds those seen falling, with their health at first sight and the latest time of their
    // clip. An entry must go when the death is reported: the pool hands out the same object again,
    // and its new life would be taken for the old fall.
    std::map<const ITargetAble*, Fall> falling;
    std::map<const BaseCharacter*, const ITargetAble*> targets;
    int fellWithHealth = 0, reported = 0, reportedTwice = 0;
    BattleController::OnCharacterDead().AddListener(&Battle(), [&](BaseCharacter& dead) {
        ++reported;
        // Erasing nothing means that this death had no open entry, as happens when it is reported
        // a second time.
        reportedTwice += falling.erase(&dead) == 0;
    });
    const auto watch = [&] {
        // Runs before new fallers are noted below, so it compares with those known from earlier
        // rounds. Keeping a target that begins to fall is allowed; switching to one that already
        // falls is not. A null target is not in the map and passes.
        for (const BaseCharacter* character : BattleController::Characters()) {
            const ITargetAble* target = character->Target();
            const ITargetAble* before = std::exchange(targets[character], target);
            EXPECT_FALSE(target != before && falling.contains(target)) << "one that was falling was chosen";
        }
        for (BaseCharacter* character : BattleController::Characters()) {
            if (!character->Fsm().IsIn(StateID::Die)) continue;
            const float clipTime = character->skeletonAnimation->GetCurrent(0)->Time();
            // The first sight creates the entry and later ones return it unchanged. Health must
            // then stay as it was, and the clip may only move on: after 0.2 and 0.4, a reading of
            // 0.1 would mean a restart.
            const auto [fall, isNew] = falling.try_emplace(character, Fall{Health(*character), clipTime});
            if (!isNew) {
                EXPECT_EQ(Health(*character), fall->second.health) << "hit while falling";
                EXPECT_GE(clipTime, fall->second.clipTime) << "the fall started over";
                fall->second.clipTime = clipTime;
                continue;
            }
            // Counts each one that falls with health left, but lets just the first through to the
            // probes below: the old count is 0 for it and above 0 for the rest. One without health
            // is skipped uncounted.
            if (Health(*character) <= 0 || fellWithHealth++ > 0) continue;
            // What skills and zones pick from, right on top of it.
            const Transform& at = character->GetTransform();
            EXPECT_NE(NearestTarget::Of(TeamId::Enemy, at.Position()), character);
            EXPECT_NE(BattleUtils::TargetCharNearest(at, 0.01f), character);
            EXPECT_THAT(BattleUtils::GetAoeTargetCharBullet(at.Position(), 0.01f), Not(Contains(character)));
            BattleUtils::MakeDamageBySkill(1, *character, 1);
            character->TakenDamage(1, nullptr);
            EXPECT_EQ(Health(*character), fall->second.health);
        }
    };
    const auto watchUntilTheEnemiesAreGone = [&](float seconds) {
        return WaitUntil(
            [&] {
                watch();
                return BattleController::EnemyUnits().empty();
            },
            seconds);
    };

    constexpr int kEnemies = 16;
    for (int i = 0; i < kEnemies; ++i) {
        Enemy("ooze", {(i % 5 - 2) * 1.2f, 3.1f});
        // Spaces the arrivals by up to 0.4 s while watching goes on. The result does not matter
        // here, as enemies may well be left; if none are, the next one comes at once.
        static_cast<void>(watchUntilTheEnemiesAreGone(0.4f));
    }
    ASSERT_TRUE(watchUntilTheEnemiesAreGone(30));
    // The two bounds prove that both kinds of death took place: at least 8 of 16 fell at the
    // castle with health left, and at least one was brought down by the guards.
    EXPECT_GE(fellWithHealth, kEnemies / 2) << "too few reached the castle to show anything";
    EXPECT_LT(fellWithHealth, kEnemies) << "the guards never struck";
    EXPECT_EQ(reported, kEnemies);
    EXPECT_EQ(reportedTwice, 0);
    EXPECT_TRUE(falling.empty());
    EXPECT_EQ(std::ranges::count(hostCalls, "gold"), kEnemies);
    const UnitEnemy& ooze = *SOEnemyData::Instance()->UnitInfos().at(0);
    EXPECT_GE(gold, kEnemies * ooze.minGoldDrop);
    EXPECT_LE(gold, kEnemies * ooze.maxGoldDrop);
}

TEST_F(CharacterTest, TargetsAreTheNearestLivingAndOfEqualsTheFirst) {
    OpenArena();
    BaseCharacter& soldier = Dummy(Soldier("clubber", {0, 7}));
    // At distance 1 this is the nearest by far, so it would win each search below if falling units
    // were not passed over. The other two are both at distance 3, a tie that goes to the one
    // spawned earlier.
    BaseCharacter& dying = Dummy(Enemy("ooze", {0, 8}));
    BaseCharacter& first = Dummy(Enemy("ooze", {3, 7}));
    BaseCharacter& second = Dummy(Enemy("ooze", {-3, 7}));
    const Transform& from = soldier.GetTransform();
    EXPECT_EQ(BattleUtils::TargetCharNearest(from, 9), nullptr) << "skills wait until they have appeared";
    Settle();
    dying.Die();
    soldier.UpdateTargetImmediate();
    EXPECT_EQ(soldier.Target(), &first);
    // The reach includes its rim: 3 finds an enemy exactly 3 away, 2.99 does not. The area search
    // below leaves the rim out.
    EXPECT_EQ(BattleUtils::TargetCharNearest(from, 3), &first);
    EXPECT_EQ(BattleUtils::TargetCharNearest(from, 2.99f), nullptr);
    EXPECT_EQ(BattleUtils::TargetCharNearest(from, 3, std::array{&first}), &second);
    // With both living enemies on the exclusion list, one of them is returned all the same rather
    // than null: the second, which heads the list.
    EXPECT_EQ(BattleUtils::TargetCharNearest(from, 3, std::array{&second, &first}), &second);
    EXPECT_TRUE(BattleUtils::GetAoeTargetBullet(from.Position(), 3).empty()) << "the rim is outside";
    // A range of 0 does not limit this search, which finds an enemy 3 away. All have equal health,
    // so order decides again.
    EXPECT_EQ(BattleUtils::TargetHighHp(from, 0, {}), &first);
    EXPECT_EQ(BattleUtils::TargetHighHp(from, 0, std::array{&first}), &second);
    // Excluding the two living ones leaves a single candidate, which makes the random pick
    // predictable.
    EXPECT_EQ(BattleUtils::TargetRandom(from, 0, std::array{&first, &second}), &dying) << "wherever, dying or not";

    Soldier("mammoth_calf", {0, 7});
    BaseCharacter& far = Soldier("slinger", {0, -3});
    soldier.SetTargetRage();
    // The clubber, now marked for rage, and the calf share the starting point, yet the pick is the
    // slinger 10 units away. No frame has passed since it was spawned, so this search does not
    // wait for units to appear.
    EXPECT_EQ(BattleUtils::TargetNearestNotRage(from, TeamId::Player), &far);

    EXPECT_FALSE(Enemy("ooze", {0, 5}).Target()->IsCastle());
    Soldier("clubber", {0, 3});
    EXPECT_TRUE(Enemy("ooze", {0, 3.1f}).Target()->IsCastle()) << "the castle in range comes before any soldier";
}

TEST_F(CharacterTest, AnAreaStrikeHitsItsTargetTwiceAndAChargeOnlyOnce) {
    OpenArena();
    BaseCharacter& target = Dummy(Enemy("ooze", {0, 8}));
    BaseCharacter& beside = Dummy(Enemy("ooze", {0, 8.9f}));
    BaseCharacter& golem = Soldier("pebble", {0, 7});
    ASSERT_TRUE(WaitUntil([&] { return Lost(target) > 0; }));
    // The target takes the blow and the area damage, the neighbour 0.9 away the area damage alone.
    EXPECT_EQ(Lost(target), 2 * golem.Stat(Atk));
    EXPECT_EQ(Lost(beside), golem.Stat(Atk));
    golem.Die();

    // Refills the health, so the golem's damage does not count towards the charge.
    Dummy(target);
    auto& mammoth = dynamic_cast<MammothRider&>(Soldier("mammoth_calf", {0, 7}));
    const float charging = mammoth.FollowerEntity().maxSpeed;
    ASSERT_TRUE(WaitUntil([&] { return Lost(target) > 0; }));
    const float charge = Lost(target);
    ASSERT_TRUE(WaitUntil([&] { return Lost(target) > charge; }));
    // The charge is the first loss and the plain hit the growth after it. With a factor of 3 and
    // plain hits of 10, the losses read 30 and then 40, and 30 = (40 - 30) * 3.
    EXPECT_FLOAT_EQ(charge, (Lost(target) - charge) * mammoth.buffFirstAtk);
    EXPECT_LT(mammoth.FollowerEntity().maxSpeed, charging);
}

TEST_F(CharacterTest, AChieftainsDoubleHitsAndAFireCallersShotsAreNotReflected) {
    OpenArena();
    BaseCharacter& elite = Dummy(Enemy("glyptodon", {0, 8}));
    // Raises the full value alone, so 10000 health is now 1% of it. The elite counts as wounded
    // and reflects from the start, yet has plenty left for the whole test.
    elite.Stats()[Hp].initValue *= 100;
    const auto nextHit = [&] {
        const float before = Health(elite);
        EXPECT_TRUE(WaitUntil([&] { return Health(elite) < before; }));
        return before - Health(elite);
    };

    BaseCharacter& chieftain = Soldier("chieftain", {0, 7.5f});
    auto& swing = dynamic_cast<OrcAttack&>(chieftain.Fsm().GetState(StateID::Attack));
    // A rate of 2 makes the next hit double and a rate of 0 makes it plain, so neither check
    // depends on luck.
    swing.rateDoubleDmg = 2;
    EXPECT_EQ(nextHit(), 2 * chieftain.Stat(Atk));
    EXPECT_EQ(Lost(chieftain), 0);
    swing.rateDoubleDmg = 0;
    EXPECT_EQ(nextHit(), chieftain.Stat(Atk));
    EXPECT_EQ(Lost(chieftain), 2 * chieftain.Stat(Atk));
    chieftain.Die();

    // The big fireball, which bursts, is the first shot and every third.
    BaseCharacter& caller = Soldier("firecaller", {0, 5});
    for (const float hits : {2.25f, 1.0f, 1.0f, 2.25f}) EXPECT_FLOAT_EQ(nextHit(), hits * caller.Stat(Atk));
    EXPECT_EQ(Lost(caller), 0);
    caller.Die();

    BaseCharacter& archer = Soldier("archer", {0, 5});
    // The counter-check: an archer's shot does come back, at twice its damage, so the zeros above
    // are not due to an elite that has stopped reflecting.
    nextHit();
    EXPECT_EQ(Lost(archer), 2 * archer.Stat(Atk));
}

TEST_F(CharacterTest, AWoundedEliteReflectsNamedHitsAndAWoundedBossRagesOnce) {
    OpenArena();
    BaseCharacter& soldier = Dummy(Soldier("clubber", {0, 4}));
    auto& elite = dynamic_cast<EnemyGlyptodon&>(Dummy(Enemy("glyptodon", {0, 9})));
    elite.TakenDamage(10, &soldier);
    // Goes from 9990 to 100 with no attacker named, so there is nobody to reflect at. The next hit
    // of 10 returns 20 and leaves 90, which the hit of 500 more than uses up.
    elite.TakenDamage(Health(elite) - 100, nullptr);
    EXPECT_EQ(Lost(soldier), 0);
    EXPECT_FALSE(elite.shield->IsActive());
    elite.TakenDamage(10, &soldier);
    EXPECT_EQ(Lost(soldier), 20);
    EXPECT_TRUE(elite.shield->IsActive());
    elite.TakenDamage(500, &soldier);
    EXPECT_EQ(Lost(soldier), 20) << "a killing hit is not reflected";

    auto& boss = dynamic_cast<EnemyMegalonyx&>(Dummy(Enemy("megalonyx", {0, 9})));
    const StatsAddVale& buff = boss.valueBuffWhenRage;
    const float calm = boss.Stat(buff.currentStat);
    boss.TakenDamage(1, nullptr);
    EXPECT_EQ(boss.Stat(buff.currentStat), calm);
    boss.TakenDamage(Health(boss) - 100, nullptr);
    // A second hit in the wounded state: were the rage applied again, the stat would have grown by
    // twice valueAdd.
    boss.TakenDamage(1, nullptr);
    EXPECT_FLOAT_EQ(boss.Stat(buff.currentStat), calm + buff.valueAdd);
}

TEST_F(CharacterTest, ACooldownStretchesWhenTheFieldOutgrowsTheTicker) {
    const auto secondsBetweenHits = [this](int unitsPerFrame) {
        OpenArena();
        // Two characters are on the field. At 2 per frame each is ticked every frame, at 1 every
        // other frame.
        Battle().fsmUpdateManagerJob->unitsPerFrame = unitsPerFrame;
        BaseCharacter& target = Dummy(Enemy("ooze", {0, 8}));
        Soldier("clubber", {0, 7.5f}).Stats()[AttackSpeed].currentValue = 0.5f;
        EXPECT_TRUE(WaitUntil([&] { return Lost(target) > 0; }));
        const double first = Time::Now();
        Dummy(target);
        EXPECT_TRUE(WaitUntil([&] { return Lost(target) > 0; }));
        return Time::Now() - first;
    };
    // An attack speed of 0.5 means 2 s between hits. With half the ticks the cooldown takes 4 s,
    // so the difference is the 2 s expected here.
    EXPECT_NEAR(secondsBetweenHits(1) - secondsBetweenHits(2), 2, 0.1);
}

TEST_F(CharacterTest, TheTickerTakesAWindowOfTheListEachFrameAndStartsOverWhenItShrinks) {
    OpenArena();
    Battle().fsmUpdateManagerJob->unitsPerFrame = 10;
    // Runs one frame and returns the list positions that were ticked in it. Forcing the stun anew
    // wipes the marks, so each call reports its own frame.
    auto& characters = BattleController::Characters();
    // A stunned character that is ticked asks for Idle, which the stun refuses: that leaves a mark until the next stun.
    const auto ticked = [&] {
        Frames();
        std::vector<int> indices;
        for (int i = 0; i < std::ssize(characters); ++i) {
            if (characters[i]->Fsm().NextState()) indices.push_back(i);
            characters[i]->Fsm().ForceSetState(StateID::Stun);
        }
        return indices;
    };
    const auto range = [](int from, int to) {
        std::vector<int> indices(to - from);
        std::iota(indices.begin(), indices.end(), from);
        return indices;
    };
    // Where the window stands after the wait is unknown, so frames are run until it is at the
    // wanted place. From there each following window is certain.
    const auto reaches = [&](const std::vector<int>& window) {
        for (int frame = 0; frame < 5; ++frame) {
            if (ticked() == window) return true;
        }
        return false;
    };

    for (int i = 0; i < 11; ++i) Dummy(Enemy("ooze", {i - 5.0f, 12}));
    Settle();
    // Eleven units at 10 per frame make a window of ten and a window of one, in turn.
    ASSERT_TRUE(reaches(range(10, 11)));
    EXPECT_EQ(ticked(), range(0, 10));
    EXPECT_EQ(ticked(), range(10, 11));

    for (int i = 11; i < 25; ++i) Dummy(Enemy("ooze", {i - 17.0f, 11}));
    Settle();
    ASSERT_TRUE(reaches(range(0, 10)));
    EXPECT_EQ(ticked(), range(10, 20));
    // Walks a copy of the pointers, so the list is not being iterated while units disappear; it is
    // cut to 15 by hand afterwards. The next window would begin at 20, so that frame ticks nobody
    // and the one after begins at 0.
    for (BaseCharacter* gone : std::vector(characters.begin() + 15, characters.end())) gone->OnDisappear();
    characters.resize(15);
    EXPECT_EQ(ticked(), range(0, 0)) << "the window began past the end";
    EXPECT_EQ(ticked(), range(0, 10));
    EXPECT_EQ(ticked(), range(10, 15));
}

TEST_F(CharacterTest, ASlowRunsDownOnlyOnTheMoveAndAStunHoldsForItsTime) {
    OpenArena();
    BaseCharacter& ooze = Enemy("ooze", {0, 12});
    Settle();
    const float speed = ooze.GetMovementSpeed();
    ooze.MakeSlowdown(2, 0.4f);
    ooze.MakeStun(1);
    const float y = ooze.GetTransform().Position().y;
    Wait(0.8f);
    EXPECT_EQ(ooze.GetTransform().Position().y, y);
    // The stunned ooze has not moved, and the slow still has its full 2 s. Once it walks, the slow
    // takes 40% off, so one second covers 0.6 of its speed; after the other second it is back at
    // full speed.
    EXPECT_EQ(ooze.TimeSlowDown(), 2);
    ASSERT_TRUE(WaitUntil([&] { return ooze.Fsm().IsIn(StateID::Move); }, 0.2f));
    Wait(1);
    EXPECT_NEAR(y - ooze.GetTransform().Position().y, speed * 0.6f, 0.05f);
    Wait(1);
    EXPECT_EQ(ooze.FollowerEntity().maxSpeed, speed);
}

TEST_F(CharacterTest, PoisonRoundsHalfATickToEven) {
    OpenArena();
    for (const auto& [duration, ticks] : {std::pair{2.5f, 2}, {3.5f, 4}}) {
        BaseCharacter& ooze = Dummy(Enemy("ooze", {0, 12}));
        // The first tick lands at once. With one tick a second, 2.5 s rounds down to 2 ticks and
        // 3.5 s up to 4, for losses of 10 and 20. The wait of 6 s outlasts both, so a surplus tick
        // would show.
        ooze.ApplyPoison(5, duration, 1);
        EXPECT_EQ(Lost(ooze), 5);
        Wait(6);
        EXPECT_EQ(Lost(ooze), 5 * ticks);
    }
}

TEST_F(CharacterTest, ABossJustInShowsItsBarUnderTheTopTextsAndLowerDownAboveItsHead) {
    OpenArena();
    BaseCharacter& high = Dummy(Enemy("megalonyx", {0, 11}));
    BaseCharacter& low = Dummy(Enemy("megalonyx", {0, 5}));
    Wait(1);
    const auto barAbove = [](BaseCharacter& boss) {
        boss.TakenDamage(1, nullptr);
        return boss.healthBar->GetTransform().Position().y - boss.GetTransform().Position().y;
    };
    // Both offsets are read right after the hit, before a frame has run, and are equal. The frame
    // that follows pulls the high bar down below the texts, while the low one keeps its place.
    const float highBar = barAbove(high);
    const float lowBar = barAbove(low);
    Frames(1);
    // The wave's gauge and the counters reach about 1.45 below the top of the reference screen.
    const float top = CameraController::MainCamera().View().max.y;
    EXPECT_LT(high.healthBar->GetTransform().Position().y, top - 1.5f);
    EXPECT_GT(high.healthBar->GetTransform().Position().y, high.GetTransform().Position().y);
    EXPECT_EQ(low.healthBar->GetTransform().Position().y - low.GetTransform().Position().y, lowBar);
    EXPECT_EQ(highBar, lowBar);
}

TEST_F(CharacterTest, AHitFlashesAndShowsABarThatNeverMirrors) {
    OpenArena();
    Dummy(Enemy("ooze", {-4, 12}));
    BaseCharacter& soldier = Soldier("clubber", {3, 4});
    // Held by reference, so the later checks read the overlay as it is at that moment.
    const Color& overlay = soldier.skeletonAnimation->GetMaterial().values.overlay;
    const HealthBar& bar = *soldier.healthBar;
    Wait(1);
    EXPECT_EQ(overlay.a, 0);
    EXPECT_FALSE(bar.GetObject().IsActive());

    soldier.TakenDamage(Health(soldier) / 4, nullptr);
    EXPECT_TRUE(bar.GetObject().IsActive());
    // A quarter of the health is gone, so the fill is clipped by 0.25 at once. The transition bar
    // still shows the old value and catches up by the check 0.6 s later.
    EXPECT_EQ(bar.fillRenderer->GetMaterial().values.clipRight, 0.25f);
    EXPECT_EQ(bar.fillTransitionRenderer->GetMaterial().values.clipRight, 0);
    Wait(0.1f);
    EXPECT_GT(overlay.a, 0);
    Wait(0.5f);
    EXPECT_EQ(overlay.a, 0);
    EXPECT_EQ(bar.fillTransitionRenderer->GetMaterial().values.clipRight, 0.25f);
    // The ooze is to the left, so the soldier is mirrored to face it; the bar has to keep its own
    // positive scale.
    EXPECT_LT(soldier.GetTransform().Scale().x, 0);
    EXPECT_GT(bar.GetTransform().Scale().x, 0);
}

TEST_F(CharacterTest, AHitTintsTheCastleRedAndThenPlainAndLightsAFigureWhiteThatFades) {
    OpenArena();
    BaseCastle& castle = *Battle().CurrentCastle();
    const SpriteRenderer& palisade = *castle.entityFadingOnHit->spriteRenderer;
    BaseCharacter& soldier = Dummy(Soldier("clubber", {3, 4}));
    const Color& overlay = soldier.skeletonAnimation->GetMaterial().values.overlay;
    Wait(1);
    castle.TakenDamage(1, nullptr);
    soldier.TakenDamage(1, nullptr);
    const double hit = Time::Now();

    using Fading = EntityFadingOnHit;
    // Seconds after the hit; the overlay is on its way back at the second moment.
    struct Moment {
        float at;
        Color tint;
        std::optional<Color> overlay;
    };
    for (const auto& [at, tint, lit] : {Moment{0.1f, Fading::HitColor, Fading::HitColorWhite},
                                        {0.3f, Fading::None, std::nullopt},
                                        {0.5f, Fading::None, Fading::OverlayNone}}) {
        SCOPED_TRACE(at);
        // Waits for what is left until the moment, counted from the hit, so that the waits do not
        // add up: 0.1 s, then about 0.2 s twice.
        Wait(at - static_cast<float>(Time::Now() - hit));
        EXPECT_EQ(palisade.GetColor(), tint);
        if (lit) {
            EXPECT_EQ(overlay, *lit);
        } else {
            // Halfway through the fade the exact alpha depends on the frame, so the colour is
            // compared without it and the alpha just has to lie between 0 and 1.
            EXPECT_EQ(overlay.WithAlpha(1), Fading::HitColorWhite);
            EXPECT_GT(overlay.a, 0);
            EXPECT_LT(overlay.a, 1);
        }
    }
}

}  // namespace

}  // namespace tuskwatch
