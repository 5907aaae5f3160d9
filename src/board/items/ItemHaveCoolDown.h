#pragma once

#include "board/items/BaseItem.h"
#include "engine/base/Color.h"
#include "engine/flow/Tween.h"

namespace tuskwatch {

class Sprite;
class SpriteRenderer;

/// Base of the tokens. Each firing of its cell adds to a gauge; at 1 the token acts and then cools down.
class ItemHaveCoolDown : public BaseItem {
public:
    Ref<SpriteRenderer> icon;       ///< dim: what shows above the gauge's level
    Ref<SpriteRenderer> iconFill;   ///< the icon in full colour, up to the level
    Ref<SpriteRenderer> plateFill;  ///< tints the plate up to the level...
    Ref<SpriteRenderer> plateDim;   ///< ...and darkens the rest
    Color fillingColor;
    Color coolingColor;

    bool IsCoolDown() const { return _isCoolDown; }
    float GaugeValue() const { return _fillValue; }

    /// Gives the token its icon and an empty gauge.
    void GetFillCoolDown(const Sprite* sprite);
    /// Empties the gauge and drops a running cooldown, whose callback never runs.
    void ResetCoolDown();
    /// The level that the gauge shows, from 0 to 1.
    void SetFillCoolDown(float value);
    /// Frame time, whatever the game speed.
    virtual void CoolDown(Action callback = {});
    /// One firing. When the gauge reaches 1, `callBack` runs and the gauge's whole part is used up.
    virtual void FillValue(const Action& callBack);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

protected:
    /// A clock has fired its cell in a fight, and it is ready.
    virtual void OnTriggerLock(GridNode& obj) = 0;
    virtual bool IsReady() const { return !_isCoolDown; }
    /// What one firing adds to the gauge.
    virtual float CurrentSpawnRate() const;
    /// Also when the battle is ended in mid-fight.
    virtual void OnEndFight() { ResetCoolDown(); }

private:
    void OnAnyTrigger(GridNode& fired);
    void ShowGauge(float level, Color tint);

    Tween _fillTween;
    bool _isCoolDown = false;
    float _fillValue = 0;
};

}  // namespace tuskwatch
