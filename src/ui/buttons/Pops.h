#pragma once

#include "engine/flow/Tween.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Answers a press by swelling for a moment, from whatever scale it has reached.
class ButtonEffect : public Component, public IPointerDownHandler {
public:
    float scaleValue = 0.1f;   ///< added to the authored scale
    float scaleTime = 0.2f;    ///< seconds up
    float easingTime = 0.05f;  ///< seconds back
    Ease ease = Ease::Linear;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnPointerDown(const PointerEvent&) override;

private:
    float _baseScale = 1;
    Tween _btnSequence;
};

class IUnitAnimation {
public:
    virtual ~IUnitAnimation() = default;
    virtual void PlayAnimation(Transform& target) = 0;
};

/// Grows from nothing to a little over `baseScale`, and settles.
class ScaleOnEnable : public IUnitAnimation {
public:
    float baseScale = 1;
    float scaleTime = 0.2f;
    Ease ease = Ease::Linear;

    void PlayAnimation(Transform& target) override;
    void Describe(Fields& fields);

private:
    Tween _sequence;
};

/// Swells from `baseScale` by `scaleValue`, and returns.
class ScaleOnClick : public IUnitAnimation {
public:
    float baseScale = 1;
    float scaleValue = 0.2f;
    float scaleTime = 0.2f;
    float easingTime = 0.1f;
    Ease ease = Ease::Linear;

    void PlayAnimation(Transform& target) override;
    void Describe(Fields& fields);

private:
    Tween _btnSequence;
};

/// Pops its object, about its authored scale, when it is shown or pressed.
class ScaleUnitAnimation : public Component, public IPointerDownHandler {
public:
    bool isUseScaleOnEnable = false;
    ScaleOnEnable scaleOnEnableData;
    bool isUseScaleOnClick = false;
    ScaleOnClick scaleOnClick;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace tuskwatch
