#pragma once

#include <optional>
#include <string>

namespace tuskwatch {

/// Loads the cipher key and checks every entry of the save, so that no reader meets one that it cannot decode.
/// When most entries are readable the others are set aside and read as missing. Otherwise the key is taken to be
/// wrong: this raises `StartupError`, and the save is left as it is.
void OpenSave(const std::optional<std::string>& configuredKey);

}  // namespace tuskwatch
