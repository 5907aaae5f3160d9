#pragma once

#include <functional>

#include "ui/anchors/BurstSpawner.h"

namespace tuskwatch {

/// The coins of one gain. The counter steps up as each lands, and is made exact after the last.
class CurrencyMoveSpawner : public BurstSpawner {
public:
    /// Is given the value that the counter is to show.
    using OnArrive = std::function<void(float)>;

    void Init(Vec2 posSpawn, int spawnCount, float beginValue, float delta, float finalValue);
    /// The coins scatter, fly to where the target is now, and shrink into it.
    void SpawnCurrencyEffect(Template<> coin, const Transform& targetUI, OnArrive onArrive);
    /// With `isWorld` they are loot: they do not scatter, and land at full size.
    void SpawnCurrencyGoldEffect(Template<> coin, const Transform& targetUI, OnArrive onArrive, bool isWorld);

private:
    Routine IESpawnCoins(Template<> coin, Vec2 target);
    void SpawnItem(const Template<>& source, Vec2 target, int step);
    void Land(Object& coin);

    int _spawnCount = 0;
    int _landed = 0;
    float _stepValue = 0;
    float _beginValue = 0;
    float _finalValue = 0;
    bool _isLoot = false;
    OnArrive _onArrive;
};

}  // namespace tuskwatch
