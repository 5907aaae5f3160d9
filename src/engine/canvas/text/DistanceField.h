#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace tuskwatch {

/// One byte a pixel, the top row first.
struct GreyImage {
    Vec2Int size{0};
    std::vector<uint8_t> pixels;
};

/// The signed distance to the edge of an anti-aliased shape, at one pixel for every `shrink` by `shrink` of it.
/// The edge is half grey; white and black lie `reach` of the result's pixels inside and outside it.
/// `shrink` is odd and divides the shape's size.
GreyImage DistanceField(const GreyImage& coverage, int shrink, float reach);

}  // namespace tuskwatch
