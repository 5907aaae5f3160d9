#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace tuskwatch {

/// What the environment may choose. A variable that is empty counts as not set.
struct Settings {
    std::optional<std::string> home;     ///< TUSKWATCH_HOME
    std::optional<std::string> saveKey;  ///< TUSKWATCH_SAVE_KEY
    std::optional<Vec2Int> screen;       ///< TUSKWATCH_SCREEN

    /// `variable` gives a value by its name, or null. Raises `StartupError` when one is malformed.
    static Settings Read(const std::function<const char*(const char*)>& variable);
};

}  // namespace tuskwatch
