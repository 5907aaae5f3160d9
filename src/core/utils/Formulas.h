#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Math.h"

namespace tuskwatch::GameUtils {

/// The numbers of "1_20_3". Raises `std::invalid_argument` on a part that is none.
std::vector<int> ParseRoomName(std::string_view roomName);
/// The highest index whose element is at least `targetValue`, or -1.
int GetMaxIndexHasValue(std::span<const int> list, int targetValue);

/// The rotation that looks from `p2` to `p1` with only its y, or z, and w components left; not normalised.
glm::quat ToRotationY(Vec2 p1, Vec2 p2);
glm::quat ToRotationZ(Vec2 p1, Vec2 p2);
/// The launch speed of a throw that takes `time` and peaks at `maxH` under gravity `g`.
float GetStartVo(Vec2 startPos, Vec2 endPos, float g, float maxH, float time);
/// Where the line through `a1` and `a2` meets that through `b1` and `b2`; nothing when they are parallel.
std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

}  // namespace tuskwatch::GameUtils
