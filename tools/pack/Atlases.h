#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tuskwatch {

/// A file that belongs in the pack.
struct AtlasFile {
    std::string key;
    std::filesystem::path path;  ///< inside the cache folder
};

/// Rasterises the SVGs under `art` into one atlas for each top folder, and returns every index and page.
/// An atlas whose sources have not changed is taken from `cache`, a folder that this function owns.
/// Each fault adds a line to `faults` that names the file and the sprite.
std::vector<AtlasFile> BuildAtlases(const std::filesystem::path& art, const std::filesystem::path& cache,
                                    std::vector<std::string>& faults);

}  // namespace tuskwatch
