/*
 * Opens and closes views with one tween sequence per view. Starting either direction replaces the
 * current sequence, lets the subclass set the first pose and append its steps, and then attaches
 * the completion of that direction. The subclasses fade, slide or scale. Their first pose is set
 * outright, so a view that is reversed halfway jumps to the start of the new direction instead of
 * continuing from where it is.
 */
#include "ui/animation/TweenAnimations.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// A closing pop has faded out before it is as small as it began.
constexpr float kClosedSizeMargin = 0.1f;

}  // namespace

IAnimation& UIDefaultAnimation::OnStart() {
    Opening(Restart());
    _mainSequence.OnComplete([this] { CompleteStart(); });
    return *this;
}

IAnimation& UIDefaultAnimation::OnReverse() {
    Closing(Restart());
    _mainSequence.OnComplete([this] { CompleteReverse(); });
    return *this;
}

IAnimation& UIDefaultAnimation::OnStop() {
    // Only pauses, so the stored callbacks stay in place. The next start in either direction
    // replaces the paused sequence and does not resume it.
    _mainSequence.Pause();
    return *this;
}

const Sequence& UIDefaultAnimation::Restart() {
    // The old sequence must go first, or two of them could drive the same view at once and the old
    // one could still report its completion.
    _mainSequence.Kill();
    return _mainSequence = Tweens::NewSequence(*this);
}

void UIBaseAnimation::Describe(Fields& fields) {
    fields("content", content);
}

void UIBaseAnimation::OnLoaded() {
    // The group is not among the described fields, so it is looked up here; `Check` reports an
    // object without one before the poses rely on it.
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
}

void UIBaseAnimation::Check(Checker& checker) const {
    checker.Require(canvasGroup != nullptr, "CanvasGroup", "is needed beside a view's animation");
}

void UIFadeAnimation::Describe(Fields& fields) {
    fields("fadeTime", fadeTime);
}

void UIFadeAnimation::OnLoaded() {
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
}

void UIFadeAnimation::Check(Checker& checker) const {
    checker.Require(canvasGroup != nullptr, "CanvasGroup", "is needed beside a fade");
}

void UIFadeAnimation::Opening(const Sequence& sequence) {
    canvasGroup->SetAlpha(0);
    sequence.Append(Tweens::Fade(*canvasGroup, 1, fadeTime));
}

void UIFadeAnimation::Closing(const Sequence& sequence) {
    canvasGroup->SetAlpha(1);
    sequence.Append(Tweens::Fade(*canvasGroup, 0, fadeTime));
}

void UIMoveAnimation::Describe(Fields& fields) {
    UIBaseAnimation::Describe(fields);
    fields("moveType", moveType);
    fields("startPos", startPos);
    fields("middlePos", middlePos);
    fields("endPos", endPos);
    fields("firstTime", firstTime);
    fields("secondTime", secondTime);
}

void UIMoveAnimation::Opening(const Sequence& sequence) {
    Pose(startPos, 0);
    // The fade runs beside the first move only. With the defaults the content goes from 300 to -10
    // in 0.2 s while it fades in, then from -10 to 0 in 0.02 s.
    sequence.Append(MoveTo(middlePos, firstTime)).Join(Tweens::Fade(*canvasGroup, 1, firstTime));
    sequence.Append(MoveTo(endPos, secondTime));
}

void UIMoveAnimation::Closing(const Sequence& sequence) {
    Pose(endPos, 1);
    // Goes straight back in one move, without `middlePos` or `secondTime`.
    sequence.Append(MoveTo(startPos, firstTime)).Join(Tweens::Fade(*canvasGroup, 0, firstTime));
}

void UIMoveAnimation::Pose(float position, float alpha) {
    // The coordinate on the other axis is kept, so only the chosen axis is overwritten.
    const Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition(moveType == MoveType::MoveX ? Vec2{position, at.y} : Vec2{at.x, position});
    canvasGroup->SetAlpha(alpha);
}

Tween UIMoveAnimation::MoveTo(float position, float seconds) {
    return moveType == MoveType::MoveX ? Tweens::AnchorMoveX(*content, position, seconds)
                                       : Tweens::AnchorMoveY(*content, position, seconds);
}

void UIScaleAnimation::Describe(Fields& fields) {
    UIBaseAnimation::Describe(fields);
    fields("startSize", startSize);
    fields("middleSize", middleSize);
    fields("endSize", endSize);
    fields("firstTime", firstTime);
    fields("secondTime", secondTime);
}

void UIScaleAnimation::Opening(const Sequence& sequence) {
    content->SetLocalScale(startSize);
    canvasGroup->SetAlpha(0);
    sequence.Append(Tweens::Scale(*content, middleSize, firstTime)).Join(Tweens::Fade(*canvasGroup, 1, firstTime));
    sequence.Append(Tweens::Scale(*content, endSize, secondTime));
}

void UIScaleAnimation::Closing(const Sequence& sequence) {
    content->SetLocalScale(endSize);
    canvasGroup->SetAlpha(1);
    // The two times swap places, which mirrors the opening. With the defaults the content grows
    // from 1 to 1.05 in 0.1 s, then shrinks to 0.7 + 0.1 = 0.8 in 0.2 s while it fades out.
    sequence.Append(Tweens::Scale(*content, middleSize, secondTime));
    sequence.Append(Tweens::Scale(*content, startSize + kClosedSizeMargin, firstTime))
        .Join(Tweens::Fade(*canvasGroup, 0, firstTime));
}

}  // namespace tuskwatch
