#pragma once

#include "data/model/PlayerCurrencyType.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class CurrencyMoveSpawner;

/// The counter of one currency. A gain is counted up by flying coins; a loss shows at once, with a rising minus text.
class PlayerCurrencyView : public Component {
public:
    PlayerCurrencyType type = PlayerCurrencyType::Gem;
    Ref<Text> playerCurrencyTxt;
    Template<> coinPrefab;
    Template<CurrencyMoveSpawner> spawnerPrefab;
    Ref<Transform> targetFly;
    Template<Text> textFlyPrefab;
    int valuePerItem = 5;   ///< currency for each flying coin
    int maxSpawnItem = 15;  ///< the most coins of one gain

    /// Has every shown counter show its saved value.
    static Signal<>& ForceValue();

    /// Where the coins of the next gain start, and whether they are loot from the battlefield.
    void SetPosSpawnEffect(Vec2 position, bool isWorld);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

private:
    void ShowSavedValue();
    void OnValueChange(float newValue);
    void PlayGain(float gain, float newValue);
    void PlayLoss(float loss);
    void Punch(float valueToShow);

    float _currentValue = 0;  ///< follows the saved value at once, while the text waits for the coins
    Vec2 _posSpawnEffect{0};
    bool _isWorld = false;
};

}  // namespace tuskwatch
