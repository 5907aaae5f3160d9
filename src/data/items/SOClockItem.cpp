/*
 * Adds the clock's size to the shared item fields, calling the base first because it also sets
 * `hexagonItemType`.
 */
#include "data/items/SOClockItem.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void SOClockItem::Describe(Fields& fields) {
    SOBaseHexagonItem::Describe(fields);
    fields.Required("clockItemType", clockItemType);
}

}  // namespace tuskwatch
