/*
 * Plays one gain as a burst of pooled coins. Init sets the start point and the steps of the count,
 * and must run before a spawn call, whose routine launches the coins one by one. Each coin's tween
 * ends in Land, which passes the next number to the callback. When all have landed, the routine
 * dispatches ForceValue and gives the spawner back to the pool.
 */
#include "currency/CurrencyMoveSpawner.h"

#include "core/pool/WzPool.h"
#include "currency/PlayerCurrencyView.h"
#include "engine/flow/Tween.h"

namespace tuskwatch {

void CurrencyMoveSpawner::Init(Vec2 posSpawn, int spawnCount, float beginValue, float delta, float finalValue) {
    GetTransform().SetPosition(posSpawn);
    _spawnCount = spawnCount;
    _beginValue = beginValue;
    _finalValue = finalValue;
    // Rounded down, so the steps cannot overshoot: a gain of 13 over 3 coins counts 100, 104, 108,
    // and the last coin brings the exact 113.
    _stepValue = std::floor(delta / static_cast<float>(spawnCount));
}

void CurrencyMoveSpawner::SpawnCurrencyEffect(Template<> coin, const Transform& targetUI, OnArrive onArrive) {
    SpawnCurrencyGoldEffect(coin, targetUI, std::move(onArrive), false);
}

void CurrencyMoveSpawner::SpawnCurrencyGoldEffect(Template<> coin, const Transform& targetUI, OnArrive onArrive,
                                                  bool isWorld) {
    _onArrive = std::move(onArrive);
    _isLoot = isWorld;
    // A pooled spawner may still hold the count of its last burst, which would end the wait too
    // early.
    _landed = 0;
    StartRoutine(IESpawnCoins(coin, targetUI.Position()));
}

Routine CurrencyMoveSpawner::IESpawnCoins(Template<> coin, Vec2 target) {
    for (int step = 1; step <= _spawnCount; ++step) {
        SpawnItem(coin, target, step);
        co_await Seconds(timeBwSpawnItem);
    }
    const Until allLanded([this] { return _landed >= _spawnCount; });
    co_await allLanded;
    co_await NextFrame{};
    PlayerCurrencyView::ForceValue().Dispatch();
    WzPool::DeSpawn(*this);
}

void CurrencyMoveSpawner::SpawnItem(const Template<>& source, Vec2 target, int step) {
    Transform& coin = TakeItem(source);
    const Vec2 takeOff = _isLoot ? GetTransform().Position() : ScatterPoint();
    // The wait grows with the coin's number: at 0.1 seconds between coins, the third holds for 0.3
    // seconds after its own spawn.
    Tweens::NewSequence(coin)
        .AppendInterval(timeBwSpawnItem * static_cast<float>(step))
        .Append(Tweens::Move(coin, takeOff, timeMoveStep1).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(coin, 1, timeMoveStep1).SetEase(Ease::OutBack))
        .AppendInterval(timeDelayMove)
        .Append(Tweens::Move(coin, target, FlightSeconds(takeOff, target)).SetEase(Ease::InOutSine))
        .Join(Tweens::Rotate(coin, 0, timeMoveStep1).SetEase(Ease::InBack))
        .Append(Tweens::Scale(coin, _isLoot ? 1.0f : 0.0f, timeMoveStep1).SetEase(Ease::OutBack))
        .SetUnscaled()
        .OnComplete([self = Ref(this), &coin] {
            // The spawner may be gone before a coin lands, hence the test.
            if (self) self->Land(coin.GetObject());
        });
}

void CurrencyMoveSpawner::Land(Object& coin) {
    // Counted as they land, not as they left: a coin that scattered towards the counter overtakes earlier ones.
    ++_landed;
    const float stepped = _beginValue + _stepValue * static_cast<float>(_landed);
    const float partial = _isLoot ? stepped : std::floor(stepped);
    if (_onArrive) _onArrive(_landed == _spawnCount ? _finalValue : partial);
    WzPool::DeSpawn(coin);
}

}  // namespace tuskwatch
