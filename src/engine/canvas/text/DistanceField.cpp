#include "engine/canvas/text/DistanceField.h"

namespace tuskwatch {
namespace {

/// A short straight piece of the shape's edge, in pixels of the shape.
struct EdgePiece {
    Vec2 middle;
    Vec2 normal;

    float SqrDistanceTo(Vec2 point) const {
        constexpr float kHalfLength = 0.75f;
        const Vec2 offset = point - middle;
        const float across = glm::dot(offset, normal);
        const float beyond = std::max(0.0f, std::abs(offset.x * normal.y - offset.y * normal.x) - kHalfLength);
        return across * across + beyond * beyond;
    }
};

/// One piece wherever the coverage passes one half between two neighbouring pixels.
std::vector<EdgePiece> TraceEdge(const GreyImage& coverage) {
    const auto depth = [&](int x, int y) { return coverage.pixels[y * coverage.size.x + x] / 255.0f - 0.5f; };
    const auto slope = [&](int x, int y) {
        Vec2 sum{0};
        for (int i = -1; i <= 1; ++i) {
            sum += Vec2{depth(x + 1, y + i) - depth(x - 1, y + i), depth(x + i, y + 1) - depth(x + i, y - 1)};
        }
        return sum;
    };
    std::vector<EdgePiece> pieces;
    for (int y = 1; y + 2 < coverage.size.y; ++y) {
        for (int x = 1; x + 2 < coverage.size.x; ++x) {
            for (const Vec2Int step : {Vec2Int{1, 0}, Vec2Int{0, 1}}) {
                const float here = depth(x, y);
                const float next = depth(x + step.x, y + step.y);
                if (here * next > 0) continue;
                const Vec2 normal = Normalized(slope(x, y) + slope(x + step.x, y + step.y));
                // Each stretch of the edge is found from the direction that meets it most squarely.
                if (std::abs(glm::dot(normal, Vec2(step))) < 0.65f) continue;
                // What the two pixels hold beyond half of their area is how far the edge is from between them.
                const float along = 0.5f + (here > 0 ? 1 : -1) * (here + next);
                pieces.push_back({Vec2(x, y) + Vec2(step) * along, normal});
            }
        }
    }
    return pieces;
}

}  // namespace

GreyImage DistanceField(const GreyImage& coverage, int shrink, float reach) {
    GreyImage field{coverage.size / shrink};
    const float farthest = reach * shrink;
    const auto sampleOf = [&](int x, int y) { return Vec2Int{x, y} * shrink + shrink / 2; };

    std::vector<float> nearest(field.size.x * field.size.y, farthest * farthest);
    for (const EdgePiece& piece : TraceEdge(coverage)) {
        const Vec2 center = piece.middle / static_cast<float>(shrink);
        const Vec2Int min = glm::max(Vec2Int(center - reach), 0);
        const Vec2Int max = glm::min(Vec2Int(center + reach), field.size - 1);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                float& least = nearest[y * field.size.x + x];
                least = std::min(least, piece.SqrDistanceTo(sampleOf(x, y)));
            }
        }
    }

    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const Vec2Int sample = sampleOf(x, y);
            const float side = coverage.pixels[sample.y * coverage.size.x + sample.x] > 127 ? 1 : -1;
            const float depth = side * std::sqrt(nearest[y * field.size.x + x]) / farthest;
            field.pixels.push_back(static_cast<uint8_t>(std::lround((1 + depth) * 127.5f)));
        }
    }
    return field;
}

}  // namespace tuskwatch
