/*
 * Adds a skill token's own fields to the shared item fields, which the base reads first.
 */
#include "data/items/SOSkillHexa.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void SOSkillHexa::Describe(Fields& fields) {
    SOBaseHexagonItem::Describe(fields);
    fields.Required("skillType", skillType);
    fields("iconOnHexagon", iconOnHexagon);
    // Optional because some skills, such as LightningStrike, fire no projectile.
    fields.Optional("projectile", projectile);
}

}  // namespace tuskwatch
