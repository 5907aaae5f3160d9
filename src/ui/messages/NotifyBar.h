#pragma once

#include <deque>
#include <vector>

#include "core/singleton/MonoSingleton.h"
#include "engine/scene/Template.h"
#include "ui/messages/NotifyBarItem.h"

namespace tuskwatch {

/// Slides notices in from the side, one after another. Each pushes the earlier ones up; a third pushes the oldest out.
class NotifyBar : public MonoSingleton<NotifyBar> {
public:
    Template<NotifyBarItem> notifyAchievementPrefab;
    Ref<Transform> parentNotify;
    float showTime = 1.5f;  ///< seconds that a notice rests

    static void ShowNotify(const NotifyInfo& info) { Instance().ShowNotifyBar(info); }
    void ShowNotifyBar(const NotifyInfo& info);
    /// With the text and icon that the pooled notice had last.
    void ShowNotifyBar();
    /// Starts the next notice, unless one is sliding in.
    void DequeueNotify();
    void RemoveNotify(const NotifyBarItem& notice);

    void Describe(Fields& fields) override;
    void OnDisable() override { _canShowNext = true; }

private:
    NotifyBarItem& Enqueue();
    Routine IEShowNext();

    bool _canShowNext = true;
    std::vector<Ref<NotifyBarItem>> _lsLastNotify;  ///< shown and not yet gone, oldest first
    std::deque<Ref<NotifyBarItem>> _queueShow;
};

}  // namespace tuskwatch
