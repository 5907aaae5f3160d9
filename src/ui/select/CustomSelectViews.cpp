/*
 * Looks the select views up anew on each call, so one added later is told from the next call on.
 */
#include "ui/select/CustomSelectViews.h"

#include "engine/scene/Object.h"
#include "ui/select/BaseSelectView.h"

namespace tuskwatch {

void CustomSelectViews::SetIsSelect(bool isSelect) {
    _isSelect = isSelect;
    for (ISelectView* view : GetObject().GetComponents<ISelectView>()) view->ChangeSelect(isSelect);
}

}  // namespace tuskwatch
