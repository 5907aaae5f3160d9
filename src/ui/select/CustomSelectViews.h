#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Hands a selected or unselected state to every select view on its object, in their order.
class CustomSelectViews : public Component {
public:
    bool IsSelect() const { return _isSelect; }
    void SetIsSelect(bool isSelect);

private:
    bool _isSelect = false;
};

}  // namespace tuskwatch
