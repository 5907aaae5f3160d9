#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseShapeOnGrid;
class GridNode;
class SOBaseHexagonItem;

/// Base of everything that the shop sells and the board holds. Its object also carries its shape.
class BaseItem : public Component {
public:
    Ref<BaseShapeOnGrid> currentShape;

    /// Starts a new life, fresh from the pool.
    virtual void Init(const SOBaseHexagonItem& soItem);
    void ClearVisual();
    /// Makes way for a token that was dropped on it.
    void SwapToSlotItem(GridNode& slotItem);

    BaseShapeOnGrid& CurrentShape() const { return *currentShape; }
    const SOBaseHexagonItem& Data() const { return *_data; }
    int Cost() const;
    /// The gold that selling it brings.
    virtual int SalePrice() const;
    /// Where its anchor cell lies in its own frame.
    Vec2 PositionOnShop() const;

    void Describe(Fields& fields) override;

private:
    const SOBaseHexagonItem* _data = nullptr;
};

}  // namespace tuskwatch
