#pragma once

#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class CanvasGroup;

/// One pooled spinner, which fades in and out.
class LoadingItem : public Component {
public:
    Ref<LayoutRect> rotateGo;
    Ref<CanvasGroup> group;
    float rotateSpeed = 200;  ///< degrees a second, counter-clockwise
    float timeAutoStop = 5;   ///< seconds

    /// With `isAutoClose` it removes itself `timeAutoStop` from now.
    void OpenLoading(bool isAutoClose);
    void RemoveLoading();
    /// Removes every spinner that is showing.
    static void RemoveOtherLoading();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Tween FadeTo(float alpha);
    Routine CloseLater();

    Tween _fadeTween;
    RoutineHandle _timerCt;
};

/// Shows a spinner over the interface.
class Loading : public MonoSingleton<Loading> {
public:
    Template<LoadingItem> prefabItem;
    Ref<LayoutRect> contentHolder;

    /// The new spinner takes the place of any that is showing.
    static void Open(bool isAutoClose);
    static void Close() { LoadingItem::RemoveOtherLoading(); }

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
