#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/LayoutRect.h"
#include "ui/animation/IAnimation.h"

namespace tuskwatch {

/// Opens and closes in one tween update, with nothing to see. The others fill in its two sequences.
class UIDefaultAnimation : public Component, public IAnimation {
public:
    void Play() { OnStart(); }

    IAnimation& OnStart() final;
    IAnimation& OnReverse() final;
    IAnimation& OnStop() final;

protected:
    /// Each puts the view in its first pose and adds the steps.
    virtual void Opening(const Sequence&) {}
    virtual void Closing(const Sequence&) {}

private:
    const Sequence& Restart();

    Sequence _mainSequence;
};

/// Lets the pointer through the view from the moment it starts to close.
class UIBaseAnimation : public UIDefaultAnimation {
public:
    Ref<LayoutRect> content;       ///< what moves or scales
    Ref<CanvasGroup> canvasGroup;  ///< that of its own object

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

protected:
    void Opening(const Sequence&) override { canvasGroup->SetBlocksRaycasts(true); }
    void Closing(const Sequence&) override { canvasGroup->SetBlocksRaycasts(false); }
};

/// Fades the view in and out.
class UIFadeAnimation : public UIDefaultAnimation {
public:
    float fadeTime = 0.25f;
    Ref<CanvasGroup> canvasGroup;  ///< that of its own object

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

protected:
    void Opening(const Sequence& sequence) override;
    void Closing(const Sequence& sequence) override;
};

TUSKWATCH_ENUM(MoveType, MoveX, MoveY);

/// Slides the content in, a little too far, and back.
class UIMoveAnimation : public UIBaseAnimation {
public:
    MoveType moveType = MoveType::MoveY;
    float startPos = 300;  ///< anchored, along the axis
    float middlePos = -10;
    float endPos = 0;
    float firstTime = 0.2f;
    float secondTime = 0.02f;

    void Describe(Fields& fields) override;

protected:
    void Opening(const Sequence& sequence) override;
    void Closing(const Sequence& sequence) override;

private:
    void Pose(float position, float alpha);
    Tween MoveTo(float position, float seconds);
};

/// Pops the content up, a little too large, and back.
class UIScaleAnimation : public UIBaseAnimation {
public:
    float startSize = 0.7f;
    float middleSize = 1.05f;
    float endSize = 1;
    float firstTime = 0.2f;
    float secondTime = 0.1f;

    void Describe(Fields& fields) override;

protected:
    void Opening(const Sequence& sequence) override;
    void Closing(const Sequence& sequence) override;
};

}  // namespace tuskwatch
