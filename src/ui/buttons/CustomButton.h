#pragma once

#include <optional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace tuskwatch {

/// One part of a `CustomButton`'s look.
class IBaseButton {
public:
    virtual ~IBaseButton() = default;
    virtual void ChangeVisual(bool isActive) const = 0;
};

/// Swaps the sprite, at its own size.
struct ButtonChangeSprite : IBaseButton {
    Ref<Image> btnIm;
    const Sprite* activeSprite = nullptr;
    const Sprite* inActiveSprite = nullptr;

    void ChangeVisual(bool isActive) const override;
    void Describe(Fields& fields);
};

/// Shows one object and hides another while the button is active; either may be left out.
struct ButtonChangeActiveObject : IBaseButton {
    Ref<Object> showInActiveGo;
    Ref<Object> hideInActiveGo;

    void ChangeVisual(bool isActive) const override;
    void Describe(Fields& fields);
};

/// Tints the label.
struct ButtonChangeTextColor : IBaseButton {
    Ref<Text> btnTxt;
    Color activeColor;
    Color inActiveColor;

    void ChangeVisual(bool isActive) const override;
    void Describe(Fields& fields);
};

/// A button that looks active or not, through whichever of its three parts are authored. It clicks either way.
class CustomButton : public Component {
public:
    std::optional<ButtonChangeSprite> btnChangeSprite;
    std::optional<ButtonChangeActiveObject> btnChangeActiveObject;
    std::optional<ButtonChangeTextColor> btnChangeTextColor;
    Signal<> onClick;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Start() override;

protected:
    /// For a subclass with more to show; runs after the parts.
    virtual void CustomStatus() {}

private:
    Ref<Button> Btn() const { return GetObject().GetComponent<Button>(); }

    bool _isActive = false;
};

}  // namespace tuskwatch
