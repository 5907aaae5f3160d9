/*
 * Non-template list helpers that answer 0 instead of failing on a bad index or an empty list.
 */
#include "core/extension/Lists.h"

#include <cmath>
#include <numeric>

namespace tuskwatch::GameExtension {

int SumRange(std::span<const int> list, int index) {
    // An index equal to the size is allowed: for {4, 5, 6}, 2 gives 9, 3 gives 15 and 4 gives 0.
    return index < 0 || index > std::ssize(list) ? 0 : std::accumulate(list.begin(), list.begin() + index, 0);
}

int Nearest(std::span<const float> list, float value) {
    const auto distance = [value](float element) { return std::abs(element - value); };
    return static_cast<int>(std::ranges::min_element(list, {}, distance) - list.begin());
}

}  // namespace tuskwatch::GameExtension
