/*
 * Paths become content keys by lowering their first letter alone, and the assets are then loaded
 * at once through the content store.
 */
#include "core/assets/Resources.h"

#include <cctype>

#include "engine/scene/Content.h"

namespace tuskwatch::Resources {

std::string KeyOf(std::string_view path) {
    std::string key(path);
    if (!key.empty()) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

DataAsset* LoadData(std::string_view path) {
    const std::string key = KeyOf(path);
    return Content::Source().Contains(key) ? &Content::Get().LoadData(key) : nullptr;
}

std::vector<DataAsset*> LoadAll(std::string_view folder) {
    std::vector<DataAsset*> assets;
    // The slash ends the folder name: "Data/Popup" asks for "data/Popup/", which "data/PopupData"
    // does not match.
    for (const std::string& key : Content::Source().Keys(KeyOf(folder) + "/")) {
        assets.push_back(&Content::Get().LoadData(key));
    }
    return assets;
}

}  // namespace tuskwatch::Resources
