#pragma once

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class CanvasGroup;
class Image;

/// Returns its object to the pool a set time after it was shown. Hiding it sooner does not call that off.
class AutoDisableObject : public Component {
public:
    float showTime = 0;  ///< seconds of real time

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

/// Fades out the canvas group on its object, and then hides the object.
class AutoDisableObjectWithFade : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    float showTime = 0;  ///< seconds of the fade

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& check) const override;
    void OnEnable() override;
    void OnDisable() override { _myTween.Kill(); }

private:
    Tween _myTween;
};

/// Stays for half a second, fades or dissolves, and then hides its object.
class AutoDisableWithEffect : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    bool useFade = false;  ///< fades the group instead of dissolving `effect`
    Ref<Image> effect;
    float showTime = 0;  ///< seconds of the fade

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;
    void OnEnable() override;

private:
    Tween Dissolve();

    Sequence _myTween;
};

}  // namespace tuskwatch
