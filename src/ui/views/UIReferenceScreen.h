#pragma once

#include "engine/scene/Object.h"

namespace tuskwatch {

template <class TItem, class TScreen>
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual TScreen* Screen() = 0;
    virtual void SetScreen(TScreen* screen) = 0;
    virtual TItem& Init(TScreen& screen) = 0;
};

/// Base of a part `T` of a screen that needs that screen: the one it was given, or else the one above it.
template <class T, class TScreen>
class UIReferenceScreen : public Component, public IInitable<T, TScreen> {
public:
    TScreen* Screen() override {
        if (!_screen) _screen = GetObject().template GetComponentInParent<TScreen>();
        return _screen;
    }

    void SetScreen(TScreen* screen) override { _screen = screen; }

    T& Init(TScreen& screen) override {
        SetScreen(&screen);
        return static_cast<T&>(*this);
    }

private:
    Ref<TScreen> _screen;
};

}  // namespace tuskwatch
