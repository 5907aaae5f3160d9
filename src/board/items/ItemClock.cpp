/*
 * Turns a clock's hand during a fight and fires the ring cells it passes. OnStartFight shows the
 * figure, and once that has settled a routine waits and then lets Update move the hand.
 * CheckTriggers compares the new angle with the trigger windows and sends OnTriggerLock with the
 * board cell, which NodeOnItem answers with a pop. OnEndFight undoes all this, and Init uses it to
 * give a pooled clock a fresh state.
 */
#include "board/items/ItemClock.h"

#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "core/extension/Visibility.h"
#include "data/TimeController.h"
#include "data/items/SOBaseHexagonItem.h"
#include "engine/animation/Rig.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

constexpr Seconds kStartDelay{1};  ///< after the figure has appeared
constexpr float kFigureSeconds = 0.3f;
constexpr float kAppearScale = 3;
constexpr float kDisappearScale = 2;
constexpr float kRewindSeconds = 0.25f;

float Wrapped(float degrees) {
    // -30 gives 330 and 370 gives 10. The clamp catches float rounding at the ends, so 360 itself
    // can come out.
    return std::clamp(degrees - std::floor(degrees / 360) * 360, 0.0f, 360.0f);
}

}  // namespace

Signal<GridNode&>& ItemClock::OnTriggerLock() {
    return Runtime::Local<Signal<GridNode&>, struct OnTriggerLockTag>();
}

bool ItemClock::InAngleRange(float angle, float min, float max) {
    // A range with min above max crosses zero: from 350 to 10, both 355 and 5 are inside and 180
    // isn't.
    return min <= max ? angle >= min && angle <= max : angle >= min || angle <= max;
}

void ItemClock::Init(const SOBaseHexagonItem& soItem) {
    BaseItem::Init(soItem);
    // In degrees per second: a coolDown of 4 gives 90, one turn in 4 seconds at game speed 1. It
    // must be set before OnEndFight, which copies it into the current speed.
    _baseRotationSpeed = 360 / soItem.coolDown;
    GameExtension::Hide(*skeletonAnimation);
    OnEndFight();
}

void ItemClock::OnStartFight() {
    EffectAppear([this] { StartRoutine(IEStartTurning()); });
}

Routine ItemClock::IEStartTurning() {
    co_await kStartDelay;
    _canRotate = true;
    RunAnimation(move);
}

void ItemClock::OnEndFight() {
    // A start still waiting out its delay would otherwise set _canRotate after the fight.
    StopAllRoutines();
    _currentAngle = 0;
    Tweens::Kill(*centerTransform);
    Tweens::Rotate(*centerTransform, 0, kRewindSeconds).SetEase(Ease::OutBack);
    // No window has this index, so whichever is reached first can fire.
    _currentTriggerIndex = -1;
    RestoreBaseSpeed();
    RunAnimation(idle);
    EffectDisAppear();
}

void ItemClock::Update() {
    if (!_canRotate || !BattleController::IsFighting()) return;
    _currentAngle = Wrapped(_currentAngle - Time::Delta() * _currentRotationSpeed * TimeController::GameSpeed());
    centerTransform->SetRotation(_currentAngle);
    CheckTriggers();
}

void ItemClock::CheckTriggers() {
    for (int i = 0; i < amountTrigger; ++i) {
        // The hand can stay in a window for several frames; skipping the last one fired keeps it
        // from firing again in each.
        if (i == _currentTriggerIndex) continue;
        const float center = TriggerCenter(i);
        if (!InAngleRange(_currentAngle, Wrapped(center - triggerRange), Wrapped(center + triggerRange))) continue;
        _currentTriggerIndex = i;
        // Entry 0 is the centre, so trigger 0 fires cell 1.
        OnTriggerLock().Dispatch(*currentShape->CurrentNodes().at(i + 1));
        return;
    }
}

void ItemClock::BoostSpeed(float multiplier) {
    // Boosts add up on the base speed: at 90, two boosts of 0.5 give 135 and then 180, not 202.5.
    // RestoreBaseSpeed drops them all.
    _currentRotationSpeed += _baseRotationSpeed * multiplier;
    skeletonAnimation->SetTimeScale(_currentRotationSpeed / _baseRotationSpeed);
}

void ItemClock::RestoreBaseSpeed() {
    _currentRotationSpeed = _baseRotationSpeed;
    skeletonAnimation->SetTimeScale(baseTimeScale);
}

void ItemClock::RunAnimation(const std::string& currentAnimation) {
    if (!skeletonAnimation->GetObject().IsActive()) return;
    skeletonAnimation->ClearTracks();
    skeletonAnimation->SetToSetupPose();
    skeletonAnimation->SetAnimation(0, currentAnimation, true);
    skeletonAnimation->SetTimeScale(baseTimeScale);
}

void ItemClock::EffectAppear(Action onComplete) {
    Transform& figure = skeletonAnimation->GetTransform();
    GameExtension::Show(figure);
    figure.SetLocalScale(kAppearScale);
    // A disappearance left running would hide the figure when it completes.
    Tweens::Kill(figure);
    Tweens::Scale(figure, 1, kFigureSeconds).SetEase(Ease::InOutBack).OnComplete(std::move(onComplete));
}

void ItemClock::EffectDisAppear() {
    _canRotate = false;
    Transform& figure = skeletonAnimation->GetTransform();
    Tweens::Kill(figure);
    Tweens::Scale(figure, kDisappearScale, kFigureSeconds).SetEase(Ease::Linear).OnComplete([&figure] {
        GameExtension::Hide(figure);
    });
}

void ItemClock::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    fields("centerTransform", centerTransform);
    fields("triggerRange", triggerRange);
    fields("amountTrigger", amountTrigger);
    fields("idle", idle);
    fields("move", move);
    fields("skeletonAnimation", skeletonAnimation);
    fields("baseTimeScale", baseTimeScale);
}

void ItemClock::Check(Checker& checker) const {
    // One entry of shapeRenderers is the centre, so seven allow up to six triggers.
    checker.Require(amountTrigger > 0 && amountTrigger < std::ssize(currentShape->shapeRenderers), "amountTrigger",
                    "must be from 1 to the number of ring cells");
    // A window reaches triggerRange to both sides, so with six triggers the value must stay below
    // 30.
    checker.Require(triggerRange > 0 && 2 * triggerRange * amountTrigger < 360, "triggerRange",
                    "must be above 0, and the windows must not overlap");
    skeletonAnimation->RequireClip(checker, "idle", idle);
    skeletonAnimation->RequireClip(checker, "move", move);
}

void ItemClock::OnEnable() {
    Listen(BattleController::OnStartFight(), &ItemClock::OnStartFight);
    Listen(BattleController::OnEndFight(), &ItemClock::OnEndFight);
    Listen(BattleController::OnEndBattle(), &ItemClock::OnEndFight);
}

}  // namespace tuskwatch
