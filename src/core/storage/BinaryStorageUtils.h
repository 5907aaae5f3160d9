#pragma once

#include <string>
#include <string_view>

/// Plain texts, one file each in the folder `kFolder` of the home. A key that is not a plain file name and a file that
/// is not one well-formed string record raise `std::invalid_argument`; errors of the file system go to the caller too.

namespace tuskwatch::BinaryStorageUtils {

inline constexpr std::string_view kFolder = "files";

/// Replaces the file at one stroke, so a crash leaves the old text or the new.
void SetString(std::string_view key, std::string_view data);
std::string GetString(std::string_view key, std::string_view defaultData = {});

}  // namespace tuskwatch::BinaryStorageUtils
