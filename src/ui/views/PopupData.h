/*
 * Binds the shared catalogue to popups by giving it a list name and a holder for the instances,
 * and adds loading by class.
 */
#pragma once

#include "ui/views/UIPopup.h"
#include "ui/views/ViewCatalogue.h"

namespace tuskwatch {

using PopupInfo = ViewInfo<UIPopup>;

/// The catalogue of popups.
class PopupData : public ViewCatalogue<UIPopup> {
public:
    PopupData() : ViewCatalogue("popups", ObjectID::PopupHolder) {}

    template <class T>
    Load GetPopupAsync() {
        return LoadAsync(ClassName<T>());
    }
};

}  // namespace tuskwatch
