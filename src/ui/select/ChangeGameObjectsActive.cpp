/*
 * Stores an active flag and passes it to each item, which shows its object when the flag equals
 * the item's own setting, so false with false shows it.
 */
#include "ui/select/ChangeGameObjectsActive.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void GameObjectChangeActive::Describe(Fields& fields) {
    fields("obj", obj);
    fields("isActiveOnViewActive", isActiveOnViewActive);
}

void ChangeGameObjectsActive::SetIsActive(bool isActive) {
    _isActive = isActive;
    for (const GameObjectChangeActive& item : items) item.ChangeView(isActive);
}

void ChangeGameObjectsActive::Describe(Fields& fields) {
    fields("isActive", _isActive);
    fields("items", items);
}

}  // namespace tuskwatch
