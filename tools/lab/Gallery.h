#pragma once

#include <filesystem>
#include <string_view>

namespace tuskwatch {

struct LabOptions;

/// Writes a PNG sheet for every rig and effect whose key contains `only`. The files are named after the keys.
void WriteGallery(LabOptions options, const std::filesystem::path& folder, std::string_view only);

}  // namespace tuskwatch
