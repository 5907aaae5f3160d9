#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tuskwatch::Files {

enum class Access { Everyone, OwnerOnly };

/// All its bytes; nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Afterwards the file is either as it was or complete, even if the power fails. Raises `std::system_error`.
void Replace(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

/// Joined to a folder, the path names something inside that folder.
bool StaysInside(std::string_view relativePath);

}  // namespace tuskwatch::Files
