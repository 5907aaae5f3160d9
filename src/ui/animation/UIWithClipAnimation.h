#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "ui/animation/IAnimation.h"

namespace tuskwatch {

/// Passes on the event "OnCompleteAnimation", with which a clip says that it has ended.
class AnimationCallBack : public Component, public IClipEventHandler {
public:
    void SetCallBack(Action callback) { _callBack = std::move(callback); }
    void OnCompleteAnimation() const;

    void OnClipEvent(std::string_view name) override;

private:
    Action _callBack;
};

/// Opens and closes a view with two clips of the `ClipPlayer` on its object.
class UIWithClipAnimation : public Component, public IAnimation {
public:
    std::string openAnim;
    std::string reverseAnim;

    std::vector<std::string> GetListAnimation() const { return _anim->ClipNames(); }

    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;
    IAnimation& OnStop() override;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

private:
    Ref<ClipPlayer> _anim;
    Ref<AnimationCallBack> _animCallBack;
};

}  // namespace tuskwatch
