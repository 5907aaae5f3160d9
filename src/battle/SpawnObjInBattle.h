#pragma once

#include "data/campaign/WaveData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class BaseCharacter;

/// Puts the castle on the field and releases each wave's enemies, group by group.
class SpawnObjInBattle : public Component {
public:
    Ref<Transform> characterHolder;
    Ref<Transform> castleHolder;  ///< its y is the line that enemies march to
    Ref<Transform> spawnPoint;    ///< its y is the line that enemies come from

    Transform& CharacterHolder() const { return *characterHolder; }
    Transform& CastleHolder() const { return *castleHolder; }
    Transform& SpawnPoint() const { return *spawnPoint; }
    /// Every group of the current wave has been released.
    bool IsSpawnEnemyAll() const { return _isSpawnEnemyAll; }
    /// Of the wave started last. Raises before the first.
    const ScaleEnemyData& CurrentScaleEnemyData() const;

    void SpawnCastle() const;
    /// Starts the battle's current wave.
    void StartSpawn();
    void StopSpawn() { StopAllRoutines(); }

    /// These two do nothing outside a fight.
    void SpawnEnemy(int idEnemy) const;
    void SpawnEnemyAround(int idEnemy, const Transform& center) const;
    /// Takes a character of either team from the pool, starts its life at `position` and adds it to the battle's lists.
    BaseCharacter& SpawnCharacter(const Template<BaseCharacter>& source, Vec2 position) const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    Routine IESpawnWave(int wave);
    Routine IESpawnGroup(EnemySpawnInfo group);
    int EnemyIdOf(EnemyUnitType enemyUnitType) const;
    void SpawnEnemyAt(int idEnemy, Vec2 position) const;

    bool _isSpawnEnemyAll = false;
    const WaveData* _waveData = nullptr;
};

}  // namespace tuskwatch
