#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/flow/Tween.h"
#include "engine/scene/LayoutRect.h"
#include "ui/select/BaseSelectView.h"

namespace tuskwatch {

/// Shows some objects while selected and others while not.
class ChangeActiveGameObject : public BaseSelectView {
public:
    std::vector<Ref<Object>> activeObjects;
    std::vector<Ref<Object>> disableObjects;

    void Describe(Fields& fields) override;

protected:
    void ApplyLook(bool selected) override;
};

/// Slides an object sideways, as a switch does its knob.
class ChangeAndMoveTransform : public BaseSelectView {
public:
    Ref<LayoutRect> moveItemTrs;
    float disablePos = 0;  ///< anchored x
    float enablePos = 0;

    void Describe(Fields& fields) override;

protected:
    void ApplyLook(bool selected) override;

private:
    Tween _changePosTween;
};

/// Tints images and texts.
class ChangeGraphicColorView : public BaseSelectView {
public:
    std::vector<Ref<Graphic>> graphics;
    std::vector<Color> imColors;  ///< selected, then not

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    void ApplyLook(bool selected) override;
};

/// Swaps an image's sprite.
class ChangeImageSpriteView : public BaseSelectView {
public:
    Ref<Image> btnIm;
    const Sprite* selectSprite = nullptr;
    const Sprite* disableSprite = nullptr;

    void Describe(Fields& fields) override;

protected:
    void ApplyLook(bool selected) override;
};

/// Swaps an image's sprite and eases it to that sprite's size.
class ChangeSpriteAndTweenNativeSize : public BaseSelectView {
public:
    Ref<Image> targetImage;
    const Sprite* selectSprite = nullptr;
    const Sprite* disableSprite = nullptr;
    bool isBegin = false;  ///< it starts out looking selected

    void Describe(Fields& fields) override;
    void OnLoaded() override;

protected:
    void ApplyLook(bool selected) override;
    /// Adds whatever changes together with the image's size.
    virtual void JoinResize(const Sequence&, bool /*selected*/) {}

private:
    Sequence _scaleSequence;
};

/// A tab of the navigation bar: its icon grows and rises with its background.
class ChangeSpriteResizeTweenNav : public ChangeSpriteAndTweenNativeSize {
public:
    Ref<Image> targetIconImage;
    Ref<Object> obj;            ///< shown only while selected
    Vec2 sizeNotSelectIcon{0};  ///< a selected icon is as large as its sprite
    Ref<Transform> posSelect;   ///< the icon moves to the height of these markers
    Ref<Transform> posNotSelect;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

protected:
    void ApplyLook(bool selected) override;
    void JoinResize(const Sequence& resize, bool selected) override;
};

}  // namespace tuskwatch
