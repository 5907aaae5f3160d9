/*
 * Hands the popup's references to `Fields`, each under the name of its member.
 */
#include "screens/popups/InfoItemPopup.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LayoutRect.h"

namespace tuskwatch {

void InfoItemPopup::Describe(Fields& fields) {
    // The base popup adds its own fields first; without this call they would be missing from the
    // description.
    UIPopup::Describe(fields);
    fields("closeBtn", closeBtn);
    fields("tail", tail);
    fields("box", box);
    fields("nameItem", nameItem);
    fields("typeItem", typeItem);
    fields("weaponBox", weaponBox);
    fields("dmg", dmg);
    fields("projectileCount", projectileCount);
    fields("range", range);
    fields("detailSpellOrSkill", detailSpellOrSkill);
    fields("colorWeapon", colorWeapon);
    fields("colorSkill", colorSkill);
    fields("colorSpell", colorSpell);
}

}  // namespace tuskwatch
