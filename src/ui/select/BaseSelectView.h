#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

class ISelectView {
public:
    virtual ~ISelectView() = default;
    virtual bool IsSelected() const = 0;
    virtual void ChangeSelect(bool isSelected) = 0;
};

/// One aspect of how a two-state control looks. Until it is first told, it looks as it was authored.
class BaseSelectView : public Component, public ISelectView {
public:
    bool IsSelected() const final { return _isSelected; }
    /// Leaves the look as it is.
    void SetIsSelected(bool isSelected) { _isSelected = isSelected; }

    void ChangeSelect(bool isSelected) final {
        SetIsSelected(isSelected);
        ApplyLook(isSelected);
    }

protected:
    virtual void ApplyLook(bool selected) = 0;

private:
    bool _isSelected = false;
};

}  // namespace tuskwatch
