#pragma once

#include <string>

#include "board/items/BaseItem.h"
#include "engine/flow/Tween.h"

namespace tuskwatch {

class Rig;

/// A centre cell and a ring. In a fight its hand turns clockwise and fires each ring cell whose window it enters.
/// The ring follows the centre in its shape, counter-clockwise from where the hand rests.
class ItemClock : public BaseItem {
public:
    Ref<Transform> centerTransform;  ///< the hand, which points up at rest
    float triggerRange = 0;          ///< degrees: half the width of a window
    int amountTrigger = 0;           ///< number of windows
    std::string idle;
    std::string move;
    Ref<Rig> skeletonAnimation;  ///< the figure, shown only around a fight
    float baseTimeScale = 1;

    /// The cell that a hand has reached. Whoever listens hears of every cell.
    static Signal<GridNode&>& OnTriggerLock();
    /// Bounds included; a window with `min` above `max` crosses 0.
    static bool InAngleRange(float angle, float min, float max);

    void Init(const SOBaseHexagonItem& soItem) override;
    void OnStartFight();
    void OnEndFight();
    /// The angle in the middle of a window.
    float TriggerCenter(int index) const { return 360.0f / amountTrigger * index; }
    /// Fires at most one cell, and never the same one twice in a row.
    void CheckTriggers();

    /// Degrees a second of game time.
    float RotationSpeed() const { return _currentRotationSpeed; }
    /// Adds that share of its base speed.
    void BoostSpeed(float multiplier);
    void DeBoostSpeed(float multiplier) { BoostSpeed(-multiplier); }
    void RestoreBaseSpeed();

    void RunAnimation(const std::string& currentAnimation);
    void EffectAppear(Action onComplete);
    void EffectDisAppear();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void Update() override;

private:
    Routine IEStartTurning();

    float _currentAngle = 0;
    float _baseRotationSpeed = 0;
    float _currentRotationSpeed = 0;
    int _currentTriggerIndex = -1;  ///< the window that fired last
    bool _canRotate = false;
};

}  // namespace tuskwatch
