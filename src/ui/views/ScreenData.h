/*
 * Binds the shared catalogue to screens by giving it a list name and a holder for the instances,
 * and adds loading by class or by name.
 */
#pragma once

#include "ui/views/UIView.h"
#include "ui/views/ViewCatalogue.h"

namespace tuskwatch {

using ScreenInfo = ViewInfo<UIView>;

/// The catalogue of screens.
class ScreenData : public ViewCatalogue<UIView> {
public:
    ScreenData() : ViewCatalogue("screens", ObjectID::ScreenHolder) {}

    template <class T>
    Load GetScreenAsync() {
        return LoadAsync(ClassName<T>());
    }
    Load GetScreenAsync(std::string_view typeName) { return LoadAsync(typeName); }
};

}  // namespace tuskwatch
