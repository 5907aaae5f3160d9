#pragma once

#include <string>
#include <string_view>

/// Each gives the empty text for what it accepts, and otherwise the reason to show.

namespace tuskwatch::StringUtils {

/// Allows Vietnamese letters, and answers in Vietnamese.
std::string CheckAvailableUserName(std::string_view userName);
std::string ValidateUserName(std::string_view userName);
std::string ValidatePassword(std::string_view password);

}  // namespace tuskwatch::StringUtils
