#pragma once

#include <string>
#include <string_view>

namespace tuskwatch {

/// The digest in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
/// The same of a file, without holding it in memory. Empty when it cannot be read.
std::string Sha256OfFile(const std::string& path);

}  // namespace tuskwatch
