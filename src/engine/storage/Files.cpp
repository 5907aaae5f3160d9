/*
 * Reads whole files, replaces them in one step and checks relative paths. Replace writes a draft
 * beside the target and renames it over the target only once its bytes are on disk.
 */
#include "engine/storage/Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace tuskwatch::Files {

namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part: of 10 bytes with 4 taken, the last 6 go round again.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes, Access access) {
    // In the same folder, because a rename cannot cross file systems.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) throw std::system_error(errno, std::generic_category(), path);
    // The order matters: renamed before fsync, the name could point to an incomplete file after a
    // power failure.
    const bool replaced = fchmod(file, access == Access::OwnerOnly ? 0600 : 0644) == 0 && WriteAll(file, bytes) &&
                          fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Kept now, as close and unlink may overwrite errno.
    const int reason = errno;
    close(file);
    if (replaced) return;
    unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), path);
}

bool StaysInside(std::string_view relativePath) {
    const std::filesystem::path path(relativePath);
    // A zero byte would cut the path short in system calls. An empty path and `maps/` have no file
    // name and are refused too.
    if (relativePath.find('\0') != std::string_view::npos || path.is_absolute() || !path.has_filename()) return false;
    return std::ranges::none_of(path, [](const std::filesystem::path& name) { return name == ".." || name == "."; });
}

}  // namespace tuskwatch::Files
