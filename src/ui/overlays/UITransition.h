#pragma once

#include <functional>

#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Tween.h"

namespace tuskwatch {

class Image;

/// Wipes a picture in, has something load behind it, and wipes it out again.
class UITransition : public MonoSingleton<UITransition> {
public:
    Ref<Image> rawIm;  ///< its material gives the wipe its look
    bool useUnscaledDeltaTime = false;
    float transitionDuration = 0;  ///< seconds each way

    void Transition(Action loadCallBack, std::function<bool()> checkLoadComplete);
    float DeltaTime() const;

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;

private:
    Routine Run(Action loadCallBack, std::function<bool()> checkLoadComplete);
    Routine Wipe(float from, float to);
};

}  // namespace tuskwatch
