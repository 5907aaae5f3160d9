#pragma once

#include <functional>
#include <vector>

#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {

/// Makes the select buttons on and below its object exclusive: the one clicked looks selected, the others do not.
class CustomButtonGroup : public Component {
public:
    std::vector<Ref<CustomSelectButton>> buttons;

    /// The callback hears the index of each selection, also of the same one again.
    Connection AddListener(std::function<void(int)> callback);
    void RemoveListener(Connection listener) { listener.Disconnect(); }
    void OnChangeSelect(int index);

    void OnLoaded() override;
    void Start() override;

private:
    Signal<int> _onChangeSelectButton;
};

}  // namespace tuskwatch
