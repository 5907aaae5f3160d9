#pragma once

#include "engine/scene/Component.h"
#include "ui/animation/IAnimation.h"

namespace tuskwatch {

class IView {
public:
    virtual ~IView() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

class IAnimate {
public:
    virtual ~IAnimate() = default;
    virtual void OnOpen() = 0;
    virtual void OnStop() = 0;
    virtual void OnClose(Action onComplete) = 0;
};

/// Base of popups and screens: it opens and closes through the animation on its object, and is hidden once closed.
class UIBaseView : public Component, public IView, public IAnimate {
public:
    /// The one on its object; a `UIDefaultAnimation` is added when there is none.
    IAnimation& Anim();

    void Open() override { OnOpen(); }
    void Close() override { OnClose(nullptr); }

    void OnOpen() override { Anim().OnStop().OnStart(); }
    void OnStop() override { Anim().OnStop(); }
    /// Only popups and screens report the end of their close.
    void OnClose(Action onComplete) override;

protected:
    /// Shows it above its siblings and plays the opening from its beginning.
    void OpenInFront();
};

}  // namespace tuskwatch
