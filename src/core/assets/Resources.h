#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataAsset.h"

/// Data assets that ship with the game and load at once, named by paths such as "Data/PopupData".

namespace tuskwatch::Resources {

/// "Data/PopupData" is the content key "data/PopupData".
std::string KeyOf(std::string_view path);
/// Null when there is none; raises `ContentError` when it is faulty.
DataAsset* LoadData(std::string_view path);
std::vector<DataAsset*> LoadAll(std::string_view folder);

template <class T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadData(path));
}

template <class T>
T* LoadFirst(std::string_view folder) {
    for (DataAsset* asset : LoadAll(folder)) {
        if (T* found = dynamic_cast<T*>(asset)) return found;
    }
    return nullptr;
}

}  // namespace tuskwatch::Resources
