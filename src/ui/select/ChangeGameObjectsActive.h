#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace tuskwatch {

/// A look that is either active or not.
class BaseChangeActiveView : public Component {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
    void ChangeView(bool isActive) { SetIsActive(isActive); }
};

/// An object that is shown in one of a view's two states.
struct GameObjectChangeActive {
    Ref<Object> obj;
    bool isActiveOnViewActive = false;

    void ChangeView(bool isActive) const { obj->SetActive(isActive == isActiveOnViewActive); }
    void Describe(Fields& fields);
};

/// Shows and hides objects as it becomes active or not.
class ChangeGameObjectsActive : public BaseChangeActiveView {
public:
    std::vector<GameObjectChangeActive> items;

    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool isActive) override;

    void Describe(Fields& fields) override;

private:
    bool _isActive = false;
};

}  // namespace tuskwatch
