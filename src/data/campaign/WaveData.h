#pragma once

#include <string>
#include <vector>

#include "data/enemy/EnemyUnitType.h"

namespace tuskwatch {

class Checker;
class Fields;

/// An enemy's level is the map's index, that plus the wave, that plus a value, or the value alone.
TUSKWATCH_ENUM(RecipeScaleEnemyType, OnlyLevel, LevelAndWave, LevelAndValue, ConstantValue);

/// One group of enemies.
struct EnemySpawnInfo {
    EnemyUnitType enemyType = EnemyUnitType::Normal;
    int spawnTime = 0;  ///< seconds of game time into the fight
    int amount = 0;

    void Describe(Fields& fields);
};

struct RateEnemy {
    int idEnemy = 0;
    float rate = 0;  ///< share of the draws

    void Describe(Fields& fields);
};

/// What the enemies of a Normal group are drawn from.
struct RateEnemyByWave {
    std::vector<RateEnemy> rateEnemies;

    void Describe(Fields& fields);
};

struct RecipeScaleEnemy {
    EnemyUnitType enemyType = EnemyUnitType::Normal;  ///< a label: the field that holds the recipe decides
    RecipeScaleEnemyType recipeScaleEnemyType = RecipeScaleEnemyType::OnlyLevel;
    int valueWithLevel = 0;

    bool IsLevelAndValue() const { return recipeScaleEnemyType == RecipeScaleEnemyType::LevelAndValue; }
    /// For the map and the wave being played.
    int LevelEnemy() const;

    void Describe(Fields& fields);
};

/// A wave's enemy levels, by rank.
struct ScaleEnemyData {
    RecipeScaleEnemy enemyNormal;
    RecipeScaleEnemy enemyElite;
    RecipeScaleEnemy enemyBoss;

    const RecipeScaleEnemy& GetRecipeScaleEnemy(EnemyUnitType enemyType) const;
    int GetLevel(EnemyUnitType enemyType) const { return GetRecipeScaleEnemy(enemyType).LevelEnemy(); }

    void Describe(Fields& fields);
};

/// What comes in one wave.
struct WaveData {
    int waveIndex = 0;  ///< from 1
    std::vector<EnemySpawnInfo> enemySpawns;
    RateEnemyByWave rateEnemyByWave;
    ScaleEnemyData scaleEnemyData;

    int TotalAmountEnemy() const;

    void Describe(Fields& fields);
    /// `path` is where the record stands in its file.
    void Check(Checker& checker, const std::string& path) const;
};

}  // namespace tuskwatch
