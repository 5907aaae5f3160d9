/*
 * Plays a transition of closing and opening doors and calls back at four points on the way. A
 * caller gets the animation from `Open`, chains setters onto it and starts one of two shows. The
 * short one is a single sequence with a fixed wait in the dark; the long one is a routine that
 * plays a closing sequence, polls `_funcLoadingComplete` each frame, and then plays an opening
 * one. Both kill what still plays before they begin, since they move the same parts, and both end
 * in `Finish`.
 */
#include "ui/overlays/LoadingScreen.h"

#include "core/Executors.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kShut = 0;
constexpr float kLockedDegrees = 90;

}  // namespace

LoadingAnimation& LoadingAnimation::Create() {
    // `_funcLoadingComplete` is not among these: the condition of the last long show stays until
    // `SetFuncComplete` replaces it.
    _onStartShow = _onHiddenScreen = _onStartHideLoading = _onCompleteLoading = nullptr;
    ResetPose();
    return *this;
}

LoadingAnimation& LoadingAnimation::SetFuncComplete(std::function<bool()> func) {
    _funcLoadingComplete = std::move(func);
    return *this;
}

LoadingAnimation& LoadingAnimation::SetStartShowCallBack(Action onStartShow) {
    _onStartShow = std::move(onStartShow);
    return *this;
}

LoadingAnimation& LoadingAnimation::SetOnHideScreenCallBack(Action onHideScreen) {
    _onHiddenScreen = std::move(onHideScreen);
    return *this;
}

LoadingAnimation& LoadingAnimation::SetStartHideLoadingCallBack(Action onStartHideLoading) {
    _onStartHideLoading = std::move(onStartHideLoading);
    return *this;
}

LoadingAnimation& LoadingAnimation::SetCompleteLoadingCallBack(Action onComplete) {
    _onCompleteLoading = std::move(onComplete);
    return *this;
}

void LoadingAnimation::StartShowShortTime() {
    GetObject().SetActive(true);
    // A long show still waiting in its routine would otherwise start its opening in the middle of
    // this one.
    Executors::StopIEnumerator(_showCt);
    KillSequences();
    ResetPose();
    // The whole short show lives in `_openSeq`; `_closeSeq` is used by long shows only.
    _openSeq = Tweens::NewSequence(*this);
    _openSeq.AppendCallback(Calling(_onStartShow))
        .Append(MoveDoors(kShut))
        .AppendCallback(Calling(_onHiddenScreen))
        .Join(TurnWheel(kLockedDegrees))
        .Append(LightOff())
        .AppendInterval(timeDelayWaitOnRotateComplete)
        .Append(LightOn())
        .Join(TurnWheel(0))
        .AppendCallback(Calling(_onStartHideLoading))
        .Append(MoveDoors(doorStartPos))
        .OnComplete([this] { Finish(); });
}

void LoadingAnimation::StartShowLongTime() {
    GetObject().SetActive(true);
    Executors::StopIEnumerator(_showCt);
    // `PlayClosing` kills any sequence still playing and resets the pose, so neither is done here.
    _showCt = Executors::RunCoroutineWithReturn(ShowUntilLoaded(this));
}

void LoadingAnimation::Close() {
    // Without its routine a long show does not go on to the opening, so if closed before that, its
    // last two callbacks are not called.
    Executors::StopIEnumerator(_showCt);
    GetObject().SetActive(false);
}

/// It runs on the routine host, which may outlive the doors.
Routine LoadingAnimation::ShowUntilLoaded(Ref<LoadingAnimation> self) {
    const Sequence closing = self->PlayClosing();
    co_await closing;
    // Waits at least a frame, even with no condition or one already met. `self` is tested after
    // each wake, before it is used, because the object may be gone by then.
    do {
        co_await NextFrame{};
        if (!self) co_return;
    } while (self->_funcLoadingComplete && !self->_funcLoadingComplete());
    const Sequence opening = self->PlayOpening();
    co_await opening;
    if (self) self->Finish();
}

Sequence LoadingAnimation::PlayClosing() {
    KillSequences();
    ResetPose();
    _closeSeq = Tweens::NewSequence(*this);
    // The hidden-screen callback waits here until the wheel has turned and a pause has passed; in
    // a short show it comes as soon as the doors are shut.
    return _closeSeq.AppendCallback(Calling(_onStartShow))
        .Append(MoveDoors(kShut))
        .AppendInterval(timeWait1)
        .Append(TurnWheel(kLockedDegrees))
        .AppendInterval(timeWait1)
        .AppendCallback(Calling(_onHiddenScreen))
        .Append(LightOff());
}

Sequence LoadingAnimation::PlayOpening() {
    // Goes on from the pose that the closing left, dark and locked, so nothing is reset first.
    _openSeq = Tweens::NewSequence(*this);
    return _openSeq.Append(LightOn())
        .AppendInterval(timeWait1)
        .Append(TurnWheel(0))
        .AppendInterval(timeWait1)
        .AppendCallback(Calling(_onStartHideLoading))
        .Append(MoveDoors(doorStartPos));
}

void LoadingAnimation::Finish() {
    Calling(_onCompleteLoading)();
    // The callback may have begun the next show.
    if (!_openSeq.IsActive() && !_closeSeq.IsActive()) GetObject().SetActive(false);
}

void LoadingAnimation::KillSequences() {
    // Both are killed because a short show plays in one of them and a long show in each by turns.
    _openSeq.Kill();
    _closeSeq.Kill();
}

Action LoadingAnimation::Calling(const Action& callback) {
    // Captures a reference to the member, so a setter called after the start still counts; the
    // argument must therefore be a member, not a temporary. The copy made at the call lets a
    // callback run `Create`, which clears the members, without destroying itself.
    return [&callback] {
        if (const Action current = callback) current();
    };
}

Sequence LoadingAnimation::MoveDoors(float leftX) {
    // One x serves both doors: -960 puts the left at -960 and the right at 960, and 0 brings both
    // to 0.
    return Tweens::NewSequence(*this)
        .Append(Tweens::AnchorMoveX(*leftTrs, leftX, timeMoveDoor))
        .Join(Tweens::AnchorMoveX(*rightTrs, -leftX, timeMoveDoor));
}

Tween LoadingAnimation::TurnWheel(float degrees) {
    return Tweens::Rotate(*middleCircleTrs, degrees, timeRotateCircle);
}

Sequence LoadingAnimation::LightOff() {
    return Tweens::NewSequence(*this)
        .Append(Tweens::Fill(*clockCircleIm, 0, timeClockFillAmount))
        .Append(Tweens::Fade(*middleLightIm, 0, timeFading));
}

// The reverse order of `LightOff`: the light comes back before the clock fills.
Sequence LoadingAnimation::LightOn() {
    return Tweens::NewSequence(*this)
        .Append(Tweens::Fade(*middleLightIm, 1, timeFading))
        .Append(Tweens::Fill(*clockCircleIm, 1, timeClockFillAmount));
}

void LoadingAnimation::ResetPose() {
    // Only x is reset; each door keeps the y it has.
    leftTrs->SetAnchoredPosition({doorStartPos, leftTrs->AnchoredPosition().y});
    rightTrs->SetAnchoredPosition({-doorStartPos, rightTrs->AnchoredPosition().y});
    middleCircleTrs->SetRotation(0);
    clockCircleIm->SetFillAmount(1);
    middleLightIm->SetAlpha(1);
}

void LoadingAnimation::Describe(Fields& fields) {
    fields("leftTrs", leftTrs);
    fields("rightTrs", rightTrs);
    fields("middleCircleTrs", middleCircleTrs);
    fields("clockCircleIm", clockCircleIm);
    fields("middleLightIm", middleLightIm);
    fields("doorStartPos", doorStartPos);
    fields("timeMoveDoor", timeMoveDoor);
    fields("timeWait1", timeWait1);
    fields("timeRotateCircle", timeRotateCircle);
    fields("timeClockFillAmount", timeClockFillAmount);
    fields("timeFading", timeFading);
    fields("timeDelayWaitOnRotateComplete", timeDelayWaitOnRotateComplete);
}

void LoadingScreen::Describe(Fields& fields) {
    fields("animItem", animItem);
}

}  // namespace tuskwatch
