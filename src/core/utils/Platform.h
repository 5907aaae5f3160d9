#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"

/// The device that the game runs on, and identifiers.

namespace tuskwatch::GameUtils {

bool IsAndroid();
bool IsIOS();
bool IsWeb();
bool IsEditor();
/// The platform that the game reports, wherever it runs.
std::string GetPlatform();
std::string SureGetPlatform();
std::string GetVersion();
std::string GetBundleId();

/// The character codes of the hexadecimal digits, "0" to "9" and then "A" to "F".
const std::vector<int>& AlphaCharCodes();
/// The generator of `RandomString`, apart from that of the rules.
Random& RandomSource();

/// A web build has no identifier of its own, so it makes one and keeps it in the save.
std::string GetDeviceId();
std::string CreateID();
/// Capital letters and digits.
std::string RandomString(int length);

}  // namespace tuskwatch::GameUtils
