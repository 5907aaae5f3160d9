/*
 * Runs a change of view as a routine: show the cover, call the first callback, poll the predicate
 * once a frame, then tween the material's progress from 0 to 1 and call the last callback. The
 * callbacks sit in members and are read only when their step comes, while each routine carries its
 * own predicate. Without `isUseFlash` the same steps run, but the materials are left alone.
 */
#include "ui/overlays/FlashPanelMediator.h"

#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

FlashPanelMediator& FlashPanelMediator::OpenWithPredicate(std::function<bool()> predicate, Action callBack,
                                                          Action completeCallBack) {
    FlashPanelMediator& cover = Instance();
    cover._callback = std::move(callBack);
    cover._completeCallback = std::move(completeCallBack);
    return cover.ShowFlash(std::move(predicate));
}

FlashPanelMediator& FlashPanelMediator::ShowFlash(std::function<bool()> predicate) {
    GetObject().SetActive(true);
    if (isUseFlash) {
        ShowCover(true);
        flashIm->SetMaterial(imMats.at(Random::Cosmetic().Range(0, static_cast<int>(imMats.size()))));
        // Stops the wipe of an earlier request, which would hide the new cover when it completed.
        _seq.Kill();
    }
    StartRoutine(RunRequest(std::move(predicate)));
    return *this;
}

Routine FlashPanelMediator::RunRequest(std::function<bool()> predicate) {
    if (isUseFlash) {
        SetMatProgress(0);
        // Gives the full cover a frame before the change runs beneath it: with the flash the
        // routine waits two frames before the callback, without it one.
        co_await NextFrame{};
    }
    co_await NextFrame{};
    // Called through a copy, because the callback may itself open a new request and so replace the
    // member while it runs.
    if (const Action change = _callback) change();
    while (predicate && !predicate()) co_await NextFrame{};
    RunFlash();
}

void FlashPanelMediator::RunFlash() {
    if (!isUseFlash) {
        if (const Action complete = _completeCallback) complete();
        ShowCover(false);
        return;
    }
    ShowCover(true);
    _seq.Kill();
    // Back to the whole cover, as `DoMatProgress` starts from whatever value the material holds.
    SetMatProgress(0);
    _seq = DoMatProgress(1, timeFadeIn).OnComplete([this] {
        // Here the cover is hidden before the callback runs, the other way round from the branch
        // without the flash.
        ShowCover(false);
        if (const Action complete = _completeCallback) complete();
    });
}

void FlashPanelMediator::SetMatProgress(float v) {
    flashIm->GetMaterial().SetFloat(ShaderProperty::Progress, v);
}

Tween FlashPanelMediator::DoMatProgress(float destination, float duration) {
    const auto progress = [this] { return flashIm->GetMaterial().GetFloat(ShaderProperty::Progress); };
    return Tweens::To(*this, progress, std::bind_front(&FlashPanelMediator::SetMatProgress, this), destination,
                      duration)
        .SetEase(Ease::Linear);
}

void FlashPanelMediator::ShowCover(bool shown) {
    // The image is optional, so it may be null when the flash is off.
    if (flashIm) flashIm->GetObject().SetActive(shown);
}

void FlashPanelMediator::Describe(Fields& fields) {
    fields("isUseFlash", isUseFlash);
    fields("imMats", imMats);
    fields.Optional("flashIm", flashIm);
    fields("timeFadeIn", timeFadeIn);
}

void FlashPanelMediator::Check(Checker& check) const {
    check.Require(!isUseFlash || flashIm, "flashIm", "is needed with isUseFlash");
    check.Require(!isUseFlash || !imMats.empty(), "imMats", "needs a material with isUseFlash");
}

}  // namespace tuskwatch
