/*
 * Brings the castle and the characters out of the pool into the battle and paces each wave.
 * StartSpawn launches a routine that fetches the wave's data, sorts its groups by time and
 * releases them in turn, one enemy per frame. Enemies requested singly or around a point take the
 * same path through SpawnCharacter, which enters them in the lists of BattleController. The wave's
 * data stays set after the release, so its scaling can still be read.
 */
#include "battle/SpawnObjInBattle.h"

#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "battle/RosterCheck.h"
#include "battle/unit/BaseCharacter.h"
#include "core/pool/WzPool.h"
#include "data/TimeController.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/player/SOPlayerData.h"
#include "engine/base/Random.h"
#include "engine/flow/Time.h"
#include "engine/navigation/NavGraph.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// Where a wave's enemies appear: x in the world, y from the spawn line.
constexpr Rect kSpawnArea{{-4, -1}, {4, 2}};
constexpr float kOffspringRadius = 1.5f;
/// So many groups always wait for their time; a later one comes at once when the field is empty.
constexpr size_t kPunctualGroups = 2;

}  // namespace

const ScaleEnemyData& SpawnObjInBattle::CurrentScaleEnemyData() const {
    // This also happens when the wave started last had no data, since IESpawnWave then stores
    // null.
    if (!_waveData) throw std::logic_error("no wave has been started");
    return _waveData->scaleEnemyData;
}

void SpawnObjInBattle::SpawnCastle() const {
    const SOPlayerData& player = *SOPlayerData::Instance();
    const int map = BattleController::Instance().CurrentLevelPlaying();
    BaseCastle& castle = *WzPool::Spawn(player.PlayerBaseCastle(map), castleHolder);
    castle.GetTransform().SetLocalPosition(Vec2{0});
    castle.OnCreate(player.baseHealthCastle);
    BattleController::PlayerCastle().push_back(&castle);
    // The scan follows the placing of the castle, so that it runs with the castle at its final
    // position.
    NavGraph::Scan();
}

void SpawnObjInBattle::StartSpawn() {
    _isSpawnEnemyAll = false;
    // Ends the routine of an earlier wave, which would otherwise go on releasing its groups beside
    // the new one.
    StopSpawn();
    StartRoutine(IESpawnWave(BattleController::Instance().CurrentWave()));
}

Routine SpawnObjInBattle::IESpawnWave(int wave) {
    _waveData = SOCampaign::Instance()->GetWaveData(wave);
    if (!_waveData || _waveData->enemySpawns.empty()) co_return;

    // Sorting works on a copy because the campaign's data is const and shared. The stable sort
    // below keeps groups with equal times in their authored order.
    std::vector<EnemySpawnInfo> groups = _waveData->enemySpawns;
    std::ranges::stable_sort(groups, {}, &EnemySpawnInfo::spawnTime);

    float timer = 0;
    for (size_t next = 0; next < groups.size();) {
        const auto due = static_cast<float>(groups[next].spawnTime);
        // An empty field moves the clock itself forward, so later groups keep their spacing. With
        // groups at 0, 5, 20 and 30 and the field cleared at 8, the third comes at once and the
        // timer reads 20; the fourth is then 10 away, or nearer if the field empties again.
        if (next >= kPunctualGroups && BattleController::Characters().empty()) timer = due;
        if (timer >= due) co_await IESpawnGroup(groups[next++]);
        // Spawn times are in game time, so a doubled game speed halves the wait. The frames that
        // IESpawnGroup takes are not added.
        timer += Time::Delta() * TimeController::GameSpeed();
        co_await NextFrame{};
    }
    _isSpawnEnemyAll = true;
}

// The group is taken by value, so the routine owns it across the frames in which it is suspended.
Routine SpawnObjInBattle::IESpawnGroup(EnemySpawnInfo group) {
    co_await NextFrame{};
    for (int i = 0; i < group.amount; ++i) {
        // The id is chosen anew for each enemy, so one group of normal enemies can mix several
        // kinds.
        SpawnEnemy(EnemyIdOf(group.enemyType));
        co_await NextFrame{};
    }
}

int SpawnObjInBattle::EnemyIdOf(EnemyUnitType enemyUnitType) const {
    switch (enemyUnitType) {
        case EnemyUnitType::Normal: return SOCampaign::GetRandomIdEnemyByWave(_waveData->rateEnemyByWave);
        case EnemyUnitType::Elite: return kEliteEnemyId;
        case EnemyUnitType::Boss: return kBossEnemyId;
    }
    throw std::out_of_range("enemyUnitType");
}

void SpawnObjInBattle::SpawnEnemy(int idEnemy) const {
    // A routine may still be releasing a group when the fight ends, and the rest of that group is
    // then dropped here.
    if (!BattleController::IsFighting()) return;
    const float x = Random::Shared().Range(kSpawnArea.min.x, kSpawnArea.max.x);
    const float y = Random::Shared().Range(kSpawnArea.min.y, kSpawnArea.max.y);
    // Only y is relative to the spawn line: with spawnPoint at a y of 10, enemies appear between 9
    // and 12, while x is taken from the area as it is.
    SpawnEnemyAt(idEnemy, {x, spawnPoint->Position().y + y});
}

void SpawnObjInBattle::SpawnEnemyAround(int idEnemy, const Transform& center) const {
    if (!BattleController::IsFighting()) return;
    SpawnEnemyAt(idEnemy, center.Position() + kOffspringRadius * DirectionOf(Random::Shared().Range(0.0f, 360.0f)));
}

void SpawnObjInBattle::SpawnEnemyAt(int idEnemy, Vec2 position) const {
    SpawnCharacter(SOEnemyData::Instance()->UnitInfos().at(idEnemy)->GetPrefabUnit(), position);
}

BaseCharacter& SpawnObjInBattle::SpawnCharacter(const Template<BaseCharacter>& source, Vec2 position) const {
    BaseCharacter& character = *WzPool::Spawn(source, position, 0, characterHolder);
    // OnCreate runs before the character is listed, so searches through the lists find it only
    // once its life has begun.
    character.OnCreate();
    // The empty-field test in IESpawnWave reads this joint list and target searches read the
    // team's list, so a character has to be in both.
    BattleController::Characters().push_back(&character);
    BattleController::UnitsOf(character.Team()).push_back(&character);
    return character;
}

void SpawnObjInBattle::Describe(Fields& fields) {
    fields("characterHolder", characterHolder);
    fields("castleHolder", castleHolder);
    fields("spawnPoint", spawnPoint);
}

void SpawnObjInBattle::Check(Checker& checker) const {
    CheckRoster(checker);
}

}  // namespace tuskwatch
