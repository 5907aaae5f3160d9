#pragma once

#include <functional>

#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Tween.h"

namespace tuskwatch {

class Image;

/// Two doors slide shut, the wheel on them turns and its light goes out; then all of that is undone.
class LoadingAnimation : public Component {
public:
    Ref<LayoutRect> leftTrs;
    Ref<LayoutRect> rightTrs;
    Ref<Transform> middleCircleTrs;
    Ref<Image> clockCircleIm;
    Ref<Image> middleLightIm;
    float doorStartPos = -960;  ///< x of the open left door; the right one mirrors it
    float timeMoveDoor = 0;
    float timeWait1 = 0.1f;  ///< the pause round each turn of the wheel in a long show
    float timeRotateCircle = 0;
    float timeClockFillAmount = 0;
    float timeFading = 0;
    float timeDelayWaitOnRotateComplete = 0;  ///< how long a short show stays dark

    /// Opens the doors and forgets the four callbacks, ready for the setters.
    LoadingAnimation& Create();
    /// What a long show waits for.
    LoadingAnimation& SetFuncComplete(std::function<bool()> func);
    LoadingAnimation& SetStartShowCallBack(Action onStartShow);
    /// Runs once the doors hide the screen.
    LoadingAnimation& SetOnHideScreenCallBack(Action onHideScreen);
    LoadingAnimation& SetStartHideLoadingCallBack(Action onStartHideLoading);
    LoadingAnimation& SetCompleteLoadingCallBack(Action onComplete);

    void StartShowShortTime();
    void StartShowLongTime();
    /// Hides it at once. The steps that are playing go on unseen, with their callbacks.
    void Close();

    void Describe(Fields& fields) override;

private:
    static Routine ShowUntilLoaded(Ref<LoadingAnimation> self);
    Sequence PlayClosing();
    Sequence PlayOpening();
    void Finish();
    void KillSequences();
    /// Calls what the callback is by then.
    static Action Calling(const Action& callback);

    Sequence MoveDoors(float leftX);
    Tween TurnWheel(float degrees);
    Sequence LightOff();
    Sequence LightOn();
    void ResetPose();

    Sequence _closeSeq;
    Sequence _openSeq;
    std::function<bool()> _funcLoadingComplete;
    Action _onStartShow;
    Action _onHiddenScreen;
    Action _onStartHideLoading;
    Action _onCompleteLoading;
    RoutineHandle _showCt;
};

/// The way to the scene's door screen.
class LoadingScreen : public MonoSingleton<LoadingScreen> {
public:
    Ref<LoadingAnimation> animItem;

    LoadingAnimation& Open() { return animItem->Create(); }
    void Close() { animItem->Close(); }

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
