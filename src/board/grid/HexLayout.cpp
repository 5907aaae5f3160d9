/*
 * Converts between cell indices and points on the plane. CenterOf and CellAt share the same column
 * step and rise, so the centre of a cell on the board leads back to that cell.
 */
#include "board/grid/HexLayout.h"

namespace tuskwatch {

namespace {

constexpr float kColumnStep = std::numbers::sqrt3_v<float> / 2;  ///< in pitches

/// Halves go to the even neighbour.
int Nearest(float value) {
    return static_cast<int>(std::lrint(value));
}

float Rise(int column, float pitch) {
    return column % 2 == 1 ? pitch / 2 : 0;
}

}  // namespace

bool HexLayout::Contains(Vec2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < RowsOf(cell.x);
}

Vec2 HexLayout::CenterOf(Vec2Int cell) const {
    return {pitch * cell.x * kColumnStep, pitch * cell.y + Rise(cell.x, pitch)};
}

std::optional<Vec2Int> HexLayout::CellAt(Vec2 point) const {
    // The column comes from x alone and decides the rise taken off y: at pitch 2, (1.73, 3) gives
    // column 1, then row (3 - 1) / 2 = 1.
    const int column = Nearest(point.x / (pitch * kColumnStep));
    const Vec2Int cell{column, Nearest((point.y - Rise(column, pitch)) / pitch)};
    return Contains(cell) ? std::optional(cell) : std::nullopt;
}

}  // namespace tuskwatch
