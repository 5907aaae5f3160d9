/*
 * Opens and closes a view by playing one of two named clips, whose end is known from an event in
 * the clip and not from its length. Both directions share one `AnimationCallBack`, which is
 * pointed at the right completion before the clip plays. A clip without that event leaves the
 * stored completion callback waiting.
 */
#include "ui/animation/UIWithClipAnimation.h"

#include <algorithm>

#include "core/extension/Components.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void AnimationCallBack::OnCompleteAnimation() const {
    // A copy: the callback may store another over itself.
    if (const Action callback = _callBack) callback();
}

void AnimationCallBack::OnClipEvent(std::string_view name) {
    if (name == "OnCompleteAnimation") OnCompleteAnimation();
}

IAnimation& UIWithClipAnimation::OnStart() {
    _animCallBack->SetCallBack([this] { CompleteStart(); });
    _anim->Play(openAnim);
    return *this;
}

IAnimation& UIWithClipAnimation::OnReverse() {
    _animCallBack->SetCallBack([this] { CompleteReverse(); });
    _anim->Play(reverseAnim);
    return *this;
}

IAnimation& UIWithClipAnimation::OnStop() {
    _anim->Stop();
    return *this;
}

void UIWithClipAnimation::Describe(Fields& fields) {
    fields.Required("openAnim", openAnim);
    fields.Required("reverseAnim", reverseAnim);
}

void UIWithClipAnimation::OnLoaded() {
    // Both helpers are added if the object lacks them, so the other methods use them without a
    // null test.
    _anim = &GetOrAddComponent<ClipPlayer>(GetObject());
    _animCallBack = &GetOrAddComponent<AnimationCallBack>(GetObject());
}

void UIWithClipAnimation::Check(Checker& checker) const {
    // The names are plain strings, so a misspelt or empty one is compared with the player's clips
    // here and not first met when the view opens.
    const std::vector<std::string> clips = GetListAnimation();
    checker.Require(std::ranges::count(clips, openAnim) > 0, "openAnim", "is no clip of this object");
    checker.Require(std::ranges::count(clips, reverseAnim) > 0, "reverseAnim", "is no clip of this object");
}

}  // namespace tuskwatch
