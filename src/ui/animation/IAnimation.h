#pragma once

#include "engine/base/Names.h"
#include "engine/flow/Tween.h"

namespace tuskwatch {

TUSKWATCH_ENUM(AnimationType, Tween, ClipAnimation);

/// How a popup or screen opens and closes. A completion comes in a later frame, runs the callback that its direction
/// has at that moment, and forgets it. Starting either direction cuts the other off without its completion.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    Action OnReverseCompleteCallBack;
    Action OnStartCompleteCallBack;

    virtual IAnimation& OnStart() = 0;
    virtual IAnimation& OnReverse() = 0;
    virtual IAnimation& OnStop() = 0;

    IAnimation& SetStartCompleteCallback(Action callback);
    IAnimation& SetReverseCompleteCallBack(Action callback);

protected:
    void CompleteStart() { Complete(OnStartCompleteCallBack); }
    void CompleteReverse() { Complete(OnReverseCompleteCallBack); }

private:
    static void Complete(Action& stored);
};

}  // namespace tuskwatch
