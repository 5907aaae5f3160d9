/*
 * Puts a single message on screen: whatever shows is returned to the pool first, then an item is
 * spawned, set up and played.
 */
#include "ui/messages/Toast.h"

#include "core/pool/WzPool.h"
#include "engine/scene/Fields.h"
#include "ui/messages/ToastItem.h"

namespace tuskwatch {

void Toast::Show(std::string text, float timeShow, float showPosY) {
    // Comes before the spawn: once enabled, the new item is in the same list, and a later `Close`
    // would remove it too.
    Close();
    const Ref<ToastItem> item = WzPool::Spawn(Instance().prefabItem, Instance().contentHolder);
    if (!item) return;
    item->GetTransform().SetLocalPosition(Vec2{0});
    item->SetStartPosY(showPosY).SetTimeShow(timeShow).SetText(std::move(text)).ShowToast();
}

void Toast::Close() {
    ToastItem::RemoveOtherToast();
}

void Toast::Describe(Fields& fields) {
    fields("prefabItem", prefabItem);
    fields("contentHolder", contentHolder);
}

}  // namespace tuskwatch
