#pragma once

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Tween.h"
#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

/// What a notice shows.
struct NotifyInfo {
    const Sprite* icon = nullptr;
    std::string description;
    Action clickCallBack = nullptr;
};

/// One notice of the `NotifyBar`.
class NotifyBarItem : public Component {
public:
    Ref<CanvasGroup> cv;
    Ref<Text> txtDes;
    Ref<Image> ic;
    Ref<LayoutRect> content;

    /// It has slid in.
    bool IsCompleteMoveShow() const { return _isCompleteMoveShow; }

    /// Readies a notice from the pool to wait for its turn.
    NotifyBarItem& OnSpawn();
    void SetNotify(const NotifyInfo& info);
    NotifyBarItem& SetTimeShow(float seconds);
    NotifyBarItem& ShowNotify();
    /// Far out of sight.
    void SetDefaultPos();
    /// Where it slides in from.
    void SetStartPos();
    /// Slides in, swells, rests and fades.
    void Anim();
    /// Makes room for the next notice; the second push ends it.
    void MoveUp();

    void Describe(Fields& fields) override;

private:
    void Place(float x);
    void Finish();

    bool _isCompleteMoveShow = false;
    bool _completeShow = false;
    int _countMoveUp = 0;
    float _lastPosY = 0;
    float _timeDelay = 1.5f;
    Sequence _sequence;
    Tween _push;
};

}  // namespace tuskwatch
