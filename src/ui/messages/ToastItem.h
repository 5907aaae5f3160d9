#pragma once

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Tween.h"
#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

/// One toast: it rises into place, rests, rises on as it fades, and returns to the pool.
class ToastItem : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> toastTxt;
    Ref<LayoutRect> rectTrs;

    /// Returns every toast that shows to the pool.
    static void RemoveOtherToast();

    ToastItem& SetTimeShow(float seconds);
    /// The anchored height at which it rests.
    ToastItem& SetStartPosY(float y);
    ToastItem& SetText(std::string text);
    /// Plays from below its resting place.
    void ShowToast();
    /// Plays from where it is.
    void PlayAnim();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence _moveSeq;
    float _showPosY = 0;
    float _timeShow = 0;
};

}  // namespace tuskwatch
