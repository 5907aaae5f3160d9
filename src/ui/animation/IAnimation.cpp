#include "ui/animation/IAnimation.h"

namespace tuskwatch {

IAnimation& IAnimation::SetStartCompleteCallback(Action callback) {
    OnStartCompleteCallBack = std::move(callback);
    return *this;
}

IAnimation& IAnimation::SetReverseCompleteCallBack(Action callback) {
    OnReverseCompleteCallBack = std::move(callback);
    return *this;
}

void IAnimation::Complete(Action& stored) {
    // A copy: the callback may store another over itself.
    if (const Action callback = stored) callback();
    stored = nullptr;
}

}  // namespace tuskwatch
