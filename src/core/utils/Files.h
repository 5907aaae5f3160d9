#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace tuskwatch::GameUtils {

/// Appends a folder's files, then those of each subfolder. An error silently ends the walk of that folder.
void EnumerateFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files);
/// The same, but errors are raised.
std::vector<std::filesystem::path> GetAllFiles(const std::filesystem::path& folder);

// Hooks for an editor of content. In the game they find nothing and save nothing.

template <class T>
std::vector<T*> GetAssetList(std::string_view) {
    return {};
}
inline void SaveAssets(const DataAsset&) {}
inline std::string GetAssetPath(const DataAsset&) {
    return {};
}
inline std::string GetGuid(const DataAsset&) {
    return {};
}

}  // namespace tuskwatch::GameUtils
