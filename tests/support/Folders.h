#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Sha256.h"
#include "engine/storage/Files.h"

namespace tuskwatch {

/// Everything under the folder, with each file's digest: equal before and after when nothing was touched.
inline std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        files[path.lexically_relative(folder)] = Sha256(Files::Read(path).value_or(""));
    }
    return files;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    Files::Replace(path, bytes);
}

}  // namespace tuskwatch
