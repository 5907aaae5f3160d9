/*
 * Turns clicks on a set of buttons into one selected index. That index is a button's place in the
 * list gathered at load, and `Start` binds it to the click, so the list must keep its order
 * afterwards.
 */
#include "ui/buttons/CustomButtonGroup.h"

#include "engine/scene/Object.h"

namespace tuskwatch {

Connection CustomButtonGroup::AddListener(std::function<void(int)> callback) {
    return _onChangeSelectButton.AddListener(std::move(callback));
}

void CustomButtonGroup::OnChangeSelect(int index) {
    // An index outside the list, such as -1, deselects all the buttons and is still dispatched.
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetIsSelect(i == index);
    _onChangeSelectButton.Dispatch(index);
}

void CustomButtonGroup::OnLoaded() {
    const std::vector<CustomSelectButton*> found = GetObject().GetComponentsInChildren<CustomSelectButton>();
    buttons.assign(found.begin(), found.end());
}

void CustomButtonGroup::Start() {
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->onClick.AddListener(this, [this, i] { OnChangeSelect(i); });
}

}  // namespace tuskwatch
