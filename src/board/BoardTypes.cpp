/*
 * Adds the board's classes to the `Types` it is given, in four groups: the grid with its shapes
 * and dragging, the shop, the items with their skills, and the lightning effect with the zones. It
 * keeps no state of its own.
 */
#include "board/BoardTypes.h"

#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/grid/GridController.h"
#include "board/grid/NodeOnItem.h"
#include "board/items/ItemClock.h"
#include "board/items/ItemUnit.h"
#include "board/shop/SOShopItem.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "board/skills/LightningEffectRenderer.h"
#include "board/skills/Skills.h"
#include "board/skills/Zones.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterBoardTypes(Types& types) {
    types.Add<GridController, GridNode, NodeOnItem, BaseShapeOnGrid, DragDrop>();
    types.Add<SOShopItem, ShopItem, SlotShopItem>();
    types.Add<BaseItem, ItemClock, ItemUnit, ItemSkill, SkillRock, SkillRage, SkillLightning, SkillSpeedUp>();
    types.Add<LightningEffectRenderer, MudZone, PoisonZone>();
}

}  // namespace tuskwatch
