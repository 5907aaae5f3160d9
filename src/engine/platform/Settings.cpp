/*
 * Collects the settings through a lookup function that the caller supplies, so nothing here reads
 * the environment itself. Only the screen is parsed and checked; the other values are passed on as
 * they are.
 */
#include "engine/platform/Settings.h"

#include <fmt/core.h>

#include "engine/base/Parse.h"
#include "engine/base/StartupError.h"

namespace tuskwatch {

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

Vec2Int ParseScreen(std::string_view text) {
    const std::optional<Vec2Int> size = ParsePair(text, 'x');
    // Both sides must lie in the range: 540x1080 passes, 32x1080 does not, as its smaller side is
    // under 64.
    if (size && std::min(size->x, size->y) >= kSmallestSide && std::max(size->x, size->y) <= kLargestSide) return *size;
    throw StartupError(fmt::format("TUSKWATCH_SCREEN must be WIDTHxHEIGHT, each from {} to {}, such as 540x1080.",
                                   kSmallestSide, kLargestSide));
}

}  // namespace

Settings Settings::Read(const std::function<const char*(const char*)>& variable) {
    const auto given = [&](const char* name) -> std::optional<std::string> {
        const char* value = variable(name);
        return value && *value ? std::optional<std::string>(value) : std::nullopt;
    };
    Settings settings{.home = given("TUSKWATCH_HOME"), .saveKey = given("TUSKWATCH_SAVE_KEY")};
    if (const auto screen = given("TUSKWATCH_SCREEN")) settings.screen = ParseScreen(*screen);
    return settings;
}

}  // namespace tuskwatch
