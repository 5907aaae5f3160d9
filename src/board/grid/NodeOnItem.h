#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseItem;
class BaseShapeOnGrid;
class GridNode;
class SpriteRenderer;
struct SpriteDataByTheme;

/// The picture of one cell of a shape. A clock's shows whether the cell is shared, and pops when a hand fires it.
class NodeOnItem : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void InitSprite(const BaseItem& baseItem);
    /// The pop.
    void TriggerEffect();
    /// A held clock hides its cells over the board, so that the cells below can show where it would land.
    void ShowPicture(bool shown) const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;

private:
    void OnUpdateGridNode();
    void OnTriggerLock(GridNode& fired);
    void OnStartDrag(BaseShapeOnGrid& shape);

    GridNode* _node = nullptr;  ///< the board cell under a clock's picture
    const SpriteDataByTheme* _spriteDataByTheme = nullptr;
    Vec2 _baseScale{1};
    bool _isItemClock = false;
};

}  // namespace tuskwatch
