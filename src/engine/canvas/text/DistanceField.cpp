#include "engine/canvas/text/DistanceField.h"

namespace tuskwatch {
namespace {

constexpr float kFar = 1e9f;

/// Turns a row or column of squared distances into the least squared distance by way of any cell of it:
/// the lower envelope of one parabola for each cell.
class Envelope {
public:
    void Apply(float* cells, int count, int stride) {
        _parabolas.clear();
        for (int at = 0; at < count; ++at) {
            if (cells[at * stride] < kFar) Add(static_cast<float>(at), cells[at * stride]);
        }
        if (_parabolas.empty()) return;
        size_t lowest = 0;
        for (int at = 0; at < count; ++at) {
            while (lowest + 1 < _parabolas.size() && _parabolas[lowest + 1].lowestFrom < at) ++lowest;
            const float offset = at - _parabolas[lowest].at;
            cells[at * stride] = _parabolas[lowest].height + offset * offset;
        }
    }

private:
    struct Parabola {
        float at;
        float height;
        float lowestFrom;
    };

    void Add(float at, float height) {
        float from = -kFar;
        for (; !_parabolas.empty(); _parabolas.pop_back()) {
            const Parabola& last = _parabolas.back();
            from = ((height - last.height) / (at - last.at) + at + last.at) / 2;
            if (from > last.lowestFrom) break;
        }
        _parabolas.push_back({at, height, from});
    }

    std::vector<Parabola> _parabolas;
};

/// Squared distances to the shape, or to all but the shape. Only the rows that will be sampled are finished.
std::vector<float> SquaredDistances(const GreyImage& coverage, int shrink, bool toShape) {
    std::vector<float> cells(coverage.pixels.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const int covered = toShape ? coverage.pixels[i] : 255 - coverage.pixels[i];
        const float gap = std::max(0.0f, 0.5f - covered / 255.0f);
        cells[i] = covered == 0 ? kFar : gap * gap;
    }
    const Vec2Int size = coverage.size;
    Envelope envelope;
    for (int x = 0; x < size.x; ++x) envelope.Apply(&cells[x], size.y, size.x);
    for (int y = shrink / 2; y < size.y; y += shrink) envelope.Apply(&cells[y * size.x], size.x, 1);
    return cells;
}

}  // namespace

GreyImage DistanceField(const GreyImage& coverage, int shrink, float reach) {
    const std::vector<float> outside = SquaredDistances(coverage, shrink, true);
    const std::vector<float> inside = SquaredDistances(coverage, shrink, false);
    GreyImage field{coverage.size / shrink};
    for (int y = shrink / 2; y < coverage.size.y; y += shrink) {
        for (int x = shrink / 2; x < coverage.size.x; x += shrink) {
            const int i = y * coverage.size.x + x;
            const float depth = (std::sqrt(inside[i]) - std::sqrt(outside[i])) / shrink;
            field.pixels.push_back(static_cast<uint8_t>(Clamp01(0.5f + depth / (2 * reach)) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace tuskwatch
