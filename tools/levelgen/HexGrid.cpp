/*
 * Does the board's neighbour, distance and wave arithmetic in integers, with the half-cell shift
 * of odd rows handled by row parity.
 */
#include "HexGrid.h"

#include <cstdlib>

namespace levelgen {

int HexGrid::Around(Cell c, std::array<Cell, 6>& out) {
    if (!Valid(c)) return 0;
    // Cell (1,3) touches columns 3 and 4 in the rows above and below, while (2,4) touches 4 and 3.
    const int c2 = (c.row & 1) ? c.col + 1 : c.col - 1;
    const Cell cand[6] = {{c.row, c.col - 1}, {c.row, c.col + 1}, {c.row - 1, c.col},
                          {c.row + 1, c.col}, {c.row - 1, c2},    {c.row + 1, c2}};
    int n = 0;
    for (const Cell& k : cand) {
        if (Valid(k)) out[n++] = k;
    }
    return n;
}

int HexGrid::Dist2(Cell a, Cell b) {
    const int dx = X2(a) - X2(b);
    const int dy = a.row - b.row;
    return dx * dx + 3 * dy * dy;
}

int HexGrid::Steps(Cell a, Cell b) {
    // Cube coordinates of the offset grid (odd rows shifted right).
    auto cube = [](Cell c) {
        const int x = c.col - (c.row - (c.row & 1)) / 2;
        return std::array<int, 3>{x, c.row, -x - c.row};
    };
    const auto p = cube(a), q = cube(b);
    return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 2;
}

int HexGrid::Triangle(int x, int period, int amp) {
    const int half = period / 2;
    // The second modulo brings a negative x into 0..period-1: with period 8 and amp 4, x = -1
    // gives m = 7 and a result of 1. The period must be at least 2, or half is 0.
    const int m = ((x % period) + period) % period;
    return (half - std::abs(m - half)) * amp / half;
}

}  // namespace levelgen
