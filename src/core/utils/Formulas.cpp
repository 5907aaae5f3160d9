/*
 * Holds stand-alone helpers for parsing, searching, rotations, throws and line intersection.
 */
#include "core/utils/Formulas.h"

#include "core/text/NumberText.h"

namespace tuskwatch::GameUtils {

namespace {

/// Turns the axis that points into the screen to `forward`, keeping y up.
glm::quat LookRotation(Vec2 forward) {
    // With no depth in the input, yaw is a quarter turn to either side, or 0 when x is 0. Pitch is
    // negated because a positive turn about x tips the view down.
    const float yaw = std::atan2(forward.x, 0.0f);
    const float pitch = -std::atan2(forward.y, std::abs(forward.x));
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::vector<int> ParseRoomName(std::string_view roomName) {
    std::vector<int> numbers;
    for (size_t start = 0; start <= roomName.size();) {
        // Without a further '_' the count is huge and substr clips it to the end. For "1_20_3"
        // start goes 0, 2, 5, 7 and the loop ends.
        const std::string_view part = roomName.substr(start, roomName.find('_', start) - start);
        numbers.push_back(NumberText::ParseInt(part));
        start += part.size() + 1;
    }
    return numbers;
}

int GetMaxIndexHasValue(std::span<const int> list, int targetValue) {
    int index = static_cast<int>(list.size()) - 1;
    while (index >= 0 && list[index] < targetValue) --index;
    return index;
}

glm::quat ToRotationY(Vec2 p1, Vec2 p2) {
    const glm::quat look = LookRotation(p1 - p2);
    return {look.w, 0, look.y, 0};
}

glm::quat ToRotationZ(Vec2 p1, Vec2 p2) {
    const glm::quat look = LookRotation(p1 - p2);
    return {look.w, 0, 0, look.z};
}

float GetStartVo(Vec2 startPos, Vec2 endPos, float g, float maxH, float time) {
    const float half = time / 2;
    // Combines level speed with the upward speed that reaches maxH at half time. Distance 48, time
    // 2, g 10 and maxH 5 give 24 and 10, so 26. The time must not be 0.
    return std::hypot(glm::distance(startPos, endPos) / time, (maxH + g * half * half / 2) / half);
}

std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float determinant = Cross(b2 - b1, a2 - a1);
    if (determinant == 0) return std::nullopt;
    // The factor is not limited to 0 to 1, so the point may lie outside both segments.
    return b1 + Cross(a1 - b1, a2 - a1) / determinant * (b2 - b1);
}

}  // namespace tuskwatch::GameUtils
