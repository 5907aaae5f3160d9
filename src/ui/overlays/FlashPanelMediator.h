#pragma once

#include <functional>
#include <vector>

#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Tween.h"
#include "engine/render/Material.h"

namespace tuskwatch {

class Image;

/// Covers the screen while one view gives way to another, and then wipes the cover away.
class FlashPanelMediator : public MonoSingleton<FlashPanelMediator> {
public:
    bool isUseFlash = false;       ///< without it the steps run with nothing to see
    std::vector<Material> imMats;  ///< the looks that one is picked from
    Ref<Image> flashIm;
    float timeFadeIn = 0;  ///< seconds of the wipe

    /// Runs `callBack` under the cover, waits for `predicate`, wipes, and runs `completeCallBack`.
    /// The two callbacks replace those of a request that is still running. Any of the three may be empty.
    static FlashPanelMediator& OpenWithPredicate(std::function<bool()> predicate, Action callBack,
                                                 Action completeCallBack);
    FlashPanelMediator& ShowFlash(std::function<bool()> predicate);
    void RunFlash();
    /// 0 is the whole cover, 1 none of it.
    void SetMatProgress(float v);
    Tween DoMatProgress(float destination, float duration);

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;
    void OnDisable() override { _seq.Kill(); }

private:
    Routine RunRequest(std::function<bool()> predicate);
    void ShowCover(bool shown);

    Action _callback;
    Action _completeCallback;
    Tween _seq;
};

}  // namespace tuskwatch
