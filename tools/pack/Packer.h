#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tuskwatch {

struct PackRecipe {
    std::filesystem::path content;
    std::filesystem::path output;                         ///< a folder that holds nothing else
    std::filesystem::path cache;                          ///< keeps the atlases from one build to the next
    std::map<std::string, std::filesystem::path> extras;  ///< files from outside the content, by key
};

/// Builds the pack and checks it with the game's own classes. Returns one line for each fault.
/// The catalogue is there afterwards only if there was none.
std::vector<std::string> BuildPack(const PackRecipe& recipe);

}  // namespace tuskwatch
