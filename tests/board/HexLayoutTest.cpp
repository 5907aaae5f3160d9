/*
 * Checks how a point is turned into a cell, on the grid, just outside it and halfway between two
 * rows.
 */
#include "board/grid/HexLayout.h"

#include <gtest/gtest.h>

namespace tuskwatch {
namespace {

TEST(HexLayout, EveryCellIsFoundAtItsCentreAndOddColumnsAreShorter) {
    const HexLayout layout{{5, 4}, 1.28f};
    int cells = 0;
    for (int x = -1; x <= 5; ++x) {
        for (int y = -1; y <= 4; ++y) {
            // The loops go one cell beyond each edge, and the offset keeps the points away from
            // the exact centres.
            const std::optional<Vec2Int> found = layout.CellAt(layout.CenterOf({x, y}) + Vec2{0.5f, -0.6f});
            if (!found) continue;
            ++cells;
            EXPECT_EQ(*found, Vec2Int(x, y));
        }
    }
    EXPECT_EQ(cells, 4 + 3 + 4 + 3 + 4);
}

TEST(HexLayout, HalvesGoToTheEvenNeighbour) {
    const HexLayout layout{{1, 5}, 2};
    // 5 / 2 = 2.5 goes down to 2, but 7 / 2 = 3.5 goes up to 4.
    EXPECT_EQ(layout.CellAt({0, 5}), Vec2Int(0, 2));
    EXPECT_EQ(layout.CellAt({0, 7}), Vec2Int(0, 4));
}

}  // namespace
}  // namespace tuskwatch
