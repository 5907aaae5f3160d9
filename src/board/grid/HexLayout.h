#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace tuskwatch {

/// The geometry of a board of flat-topped hexagons. Odd columns stand half a cell higher and have one cell fewer.
/// Points are measured from the centre of cell (0, 0).
struct HexLayout {
    Vec2Int size{0};  ///< columns and rows
    float pitch = 1;  ///< from a cell's centre to its neighbours'

    int RowsOf(int column) const { return size.y - column % 2; }
    bool Contains(Vec2Int cell) const;
    Vec2 CenterOf(Vec2Int cell) const;
    /// None off the board.
    std::optional<Vec2Int> CellAt(Vec2 point) const;
};

}  // namespace tuskwatch
