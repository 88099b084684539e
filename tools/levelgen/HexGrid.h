#pragma once
#include <array>

namespace levelgen {

// A cell of the board: row 0 at the top; even rows hold 11 cells, odd rows 10, shifted right by
// half a cell (the game's grid).
struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// The board's geometry in whole numbers, so that every shape comes out the same on every
// machine (no floating point, no library maths).
class HexGrid {
public:
    static constexpr int kRows = 150;
    static constexpr int kCols = 11;
    // The board's centre line in half cells (see X2).
    static constexpr int kCentreX2 = 10;

    static bool Valid(int row, int col) { return row >= 0 && col >= 0 && row < kRows && col < Width(row); }
    static bool Valid(Cell c) { return Valid(c.row, c.col); }
    static int Width(int row) { return kCols - (row & 1); }
    // Horizontal position in half cells: 0 for the left cell of an even row, up to 20.
    static int X2(Cell c) { return 2 * c.col + (c.row & 1); }
    // The neighbours of `c` in the board's order (left, right, above, below, the two others);
    // returns how many of `out` are set.
    static int Around(Cell c, std::array<Cell, 6>& out);
    // Squared distance, four times the true one in cell widths (rows are 0.866 apart):
    // dx2^2 + 3 dy^2 with dx2 in half cells.
    static int Dist2(Cell a, Cell b);
    // Steps from `a` to `b` through neighbouring cells.
    static int Steps(Cell a, Cell b);
    // A triangle wave over `x`: 0 up to `amp` and back to 0 every `period`.
    static int Triangle(int x, int period, int amp);
};

}  // namespace levelgen
