#pragma once

#include "engine/base/Color.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

class Button;
class Text;

/// The parts of a speech box that describes an item. Whoever opens it fills it in, places it and wires its button.
class InfoItemPopup : public UIPopupOf<InfoItemPopup> {
public:
    Ref<Button> closeBtn;
    Ref<LayoutRect> tail;
    Ref<LayoutRect> box;
    Ref<Text> nameItem;
    Ref<Text> typeItem;
    Ref<Object> weaponBox;  ///< holds the next three
    Ref<Text> dmg;
    Ref<Text> projectileCount;
    Ref<Text> range;
    Ref<Text> detailSpellOrSkill;
    Color colorWeapon;
    Color colorSkill;
    Color colorSpell;

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
