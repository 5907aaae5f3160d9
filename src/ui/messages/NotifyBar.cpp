/*
 * Queues notices and lets them in one at a time. A request spawns its notice at once, puts it in
 * the queue and tries to start it; the routine that shows a notice holds `_canShowNext` false
 * until the slide is over, then asks for the next. Shown notices stay in a second list, to be
 * pushed up, until they report back through `RemoveNotify`.
 */
#include "ui/messages/NotifyBar.h"

#include "core/pool/WzPool.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void NotifyBar::ShowNotifyBar(const NotifyInfo& info) {
    Enqueue().SetNotify(info);
    DequeueNotify();
}

void NotifyBar::ShowNotifyBar() {
    Enqueue();
    DequeueNotify();
}

void NotifyBar::DequeueNotify() {
    if (!_canShowNext || _queueShow.empty()) return;
    // Runs before the new notice joins the list, so that only the earlier ones move.
    for (const Ref<NotifyBarItem>& shown : _lsLastNotify) shown->MoveUp();
    StartRoutine(IEShowNext());
}

void NotifyBar::RemoveNotify(const NotifyBarItem& notice) {
    std::erase(_lsLastNotify, &notice);
}

void NotifyBar::Describe(Fields& fields) {
    fields("notifyAchievementPrefab", notifyAchievementPrefab);
    fields("parentNotify", parentNotify);
    fields("showTime", showTime);
}

NotifyBarItem& NotifyBar::Enqueue() {
    NotifyBarItem& notice = WzPool::Spawn(notifyAchievementPrefab, parentNotify)->OnSpawn().SetTimeShow(showTime);
    _queueShow.emplace_back(&notice);
    return notice;
}

Routine NotifyBar::IEShowNext() {
    _canShowNext = false;
    const Ref<NotifyBarItem> notice = _queueShow.front();
    _queueShow.pop_front();
    _lsLastNotify.emplace_back(&notice->ShowNotify());

    const Until hasSlidIn([notice] { return notice->IsCompleteMoveShow(); });
    co_await hasSlidIn;
    _canShowNext = true;
    DequeueNotify();
}

}  // namespace tuskwatch
