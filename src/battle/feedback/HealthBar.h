#pragma once

#include "data/stats/BaseStat.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class SpriteRenderer;
class WorldText;

/// A bar whose fill jumps to the new health, while a trail behind it shows for a moment what was lost.
class HealthBar : public Component {
public:
    bool isShowText = false;
    Ref<SpriteRenderer> fillRenderer;
    Ref<SpriteRenderer> fillTransitionRenderer;
    Ref<WorldText> txtCurrentHealth;

    void Init(const BaseStat& stat, bool isAutoActive);
    /// Shows the bar. The stat is read again when the trail has caught up, so it must last as long as the bar.
    void UpdateHealthBar(const BaseStat& stat);
    /// The value is the share that is cut off: 0 for a full bar.
    void UpdateFill(float value) const;
    void UpdateFillTransition(float value) const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    Tween _fillTransitionTween;
};

}  // namespace tuskwatch
