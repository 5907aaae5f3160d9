#pragma once

#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Hears one click on its object, beside the object's own handlers, and then removes itself.
class TutorialClickHandler : public Component, public IPointerClickHandler {
public:
    void SetClickAction(std::function<void()> callBack) { _onClick = std::move(callBack); }

    void OnPointerClick(const PointerEvent&) override {
        if (_onClick) _onClick();
        Destroy();
    }

private:
    std::function<void()> _onClick;
};

}  // namespace tuskwatch
