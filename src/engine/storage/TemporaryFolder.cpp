/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction, ignoring errors because a destructor must not throw.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace tuskwatch {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tuskwatch-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tuskwatch
