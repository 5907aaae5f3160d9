#include "core/utils/Files.h"

namespace tuskwatch::GameUtils {

namespace {

using Paths = std::vector<std::filesystem::path>;

/// Appends the folder's own files, and returns its subfolders. Links are not followed into, as they may loop.
Paths ListFolder(const std::filesystem::path& folder, Paths& files) {
    Paths folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path());
        } else if (!entry.is_symlink()) {
            folders.push_back(entry.path());
        }
    }
    return folders;
}

}  // namespace

void EnumerateFiles(const std::filesystem::path& folder, Paths& files) {
    try {
        for (const auto& inner : ListFolder(folder, files)) EnumerateFiles(inner, files);
    } catch (const std::filesystem::filesystem_error&) {
        // The caller gets what could be listed.
    }
}

Paths GetAllFiles(const std::filesystem::path& folder) {
    Paths files;
    for (const auto& inner : ListFolder(folder, files)) {
        for (auto& file : GetAllFiles(inner)) files.push_back(std::move(file));
    }
    return files;
}

}  // namespace tuskwatch::GameUtils
