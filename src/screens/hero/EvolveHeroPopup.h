#pragma once

#include "engine/flow/Tween.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

class Button;
class Image;
class SOUnitPlayerHexa;
class Text;

/// Celebrates a hero's new look, with its level and stats before and after.
class EvolveHeroPopup : public UIPopupOf<EvolveHeroPopup> {
public:
    Ref<Image> evolveImg;  ///< a shine crosses it once the popup is open
    Ref<Image> modelHero;
    Ref<Text> nameHero;
    Ref<Text> textLevel;
    Ref<Text> attackText;
    Ref<Text> hpText;
    Ref<Button> closeBtn;
    Ref<Button> continueBtn;

    /// After the upgrade. A hero that has just been unlocked gets one level and no shine.
    void Init(const SOUnitPlayerHexa& hero, bool isUnlock);
    void OnCompleteOpen() { Effect(); }
    void Effect();
    void UpdateShine(float value);
    void OnCloseClick();

    void Describe(Fields& fields) override;
    void Start() override;

private:
    Tween _fillTransitionTween;
};

}  // namespace tuskwatch
