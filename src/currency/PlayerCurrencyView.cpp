/*
 * Keeps one currency's number in step with the saved value. OnEnable draws it and starts
 * listening; each change is then split by sign. PlayGain leaves the counting to a spawner whose
 * landing coins call Punch, while PlayLoss shows the saved value at once. ForceValue redraws from
 * the saved value, replacing a number that a burst left part-way. SetPosSpawnEffect must come
 * before the value changes, as PlayGain reads the point then.
 */
#include "currency/PlayerCurrencyView.h"

#include "core/extension/Texts.h"
#include "core/pool/WzPool.h"
#include "core/text/StringUtils.h"
#include "currency/CurrencyMoveSpawner.h"
#include "data/model/PlayerModel.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kLossRise = 1;     ///< world units
constexpr float kLossSeconds = 3;  ///< of the rise, and of the fade that runs beside it

constexpr Vec2 kPunch{0.15f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;

}  // namespace

Signal<>& PlayerCurrencyView::ForceValue() {
    // The tag type sets this signal apart from others of the same signal type.
    return Runtime::Local<Signal<>, struct ForceValueTag>();
}

void PlayerCurrencyView::SetPosSpawnEffect(Vec2 position, bool isWorld) {
    _posSpawnEffect = position;
    _isWorld = isWorld;
}

void PlayerCurrencyView::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("playerCurrencyTxt", playerCurrencyTxt);
    fields("coinPrefab", coinPrefab);
    fields("spawnerPrefab", spawnerPrefab);
    fields("targetFly", targetFly);
    fields("textFlyPrefab", textFlyPrefab);
    fields("valuePerItem", valuePerItem);
    fields("maxSpawnItem", maxSpawnItem);
}

void PlayerCurrencyView::Check(Checker& checker) const {
    checker.Require(valuePerItem > 0, "valuePerItem", "must be above 0");
    checker.Require(maxSpawnItem > 0, "maxSpawnItem", "must be above 0");
}

void PlayerCurrencyView::OnEnable() {
    // Takes up, without animation, what changed while the counter was disabled; otherwise the next
    // delta would include it.
    ShowSavedValue();
    Listen(PlayerModel::Currency(type).OnValueChange, &PlayerCurrencyView::OnValueChange);
    Listen(ForceValue(), &PlayerCurrencyView::ShowSavedValue);
}

void PlayerCurrencyView::ShowSavedValue() {
    _currentValue = PlayerModel::Currency(type).Value();
    playerCurrencyTxt->SetText(StringUtils::FormatDmg(_currentValue));
}

void PlayerCurrencyView::OnValueChange(float newValue) {
    // Measured from the last value received, not from the text, which may lag: going from 100 to
    // 112 and on to 120 plays gains of 12 and 8.
    const float delta = newValue - _currentValue;
    if (delta > 0) PlayGain(delta, newValue);
    if (delta < 0) PlayLoss(-delta);
    // Set last, because PlayGain hands the old value to the spawner as the start of the count.
    _currentValue = newValue;
}

void PlayerCurrencyView::PlayGain(float gain, float newValue) {
    // At 5 for each coin and 15 coins at most, a gain of 12 flies 3 coins, and one of 500 flies 15
    // that count 33 each.
    const float coins = std::min(std::ceil(gain / static_cast<float>(valuePerItem)), static_cast<float>(maxSpawnItem));
    CurrencyMoveSpawner& spawner = *WzPool::Spawn(spawnerPrefab, &GetTransform().Root());
    spawner.Init(_posSpawnEffect, static_cast<int>(coins), _currentValue, gain, newValue);

    const auto onArrive = [self = Ref(this)](float value) {
        if (self) self->Punch(value);
    };
    if (type == PlayerCurrencyType::GoldCoin) {
        spawner.SpawnCurrencyGoldEffect(coinPrefab, *targetFly, onArrive, _isWorld);
    } else {
        spawner.SpawnCurrencyEffect(coinPrefab, *targetFly, onArrive);
    }
}

void PlayerCurrencyView::PlayLoss(float loss) {
    // Reads the model, as _currentValue still holds the amount from before the loss.
    Punch(PlayerModel::Currency(type).Value());

    const Vec2 start = playerCurrencyTxt->GetTransform().Position();
    Text& minus = *WzPool::Spawn(textFlyPrefab, start, 0, &GetTransform());
    minus.SetText("-" + GameExtension::FormatMoneyK(loss));
    minus.SetColor(kRed);
    Tweens::MoveY(minus.GetTransform(), start.y + kLossRise, kLossSeconds);
    Tweens::Fade(minus, 0, kLossSeconds).OnComplete([&minus] { WzPool::DeSpawn(minus); });
}

void PlayerCurrencyView::Punch(float valueToShow) {
    Transform& number = playerCurrencyTxt->GetTransform();
    // Coins can land faster than a punch ends. Without the kill and the reset, a new punch would
    // start from a swollen scale.
    Tweens::Kill(number);
    number.SetLocalScale(1);
    Tweens::PunchScale(number, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
    playerCurrencyTxt->SetText(StringUtils::FormatDmg(valueToShow));
}

}  // namespace tuskwatch
