#pragma once
#include <vector>

#include "game/board/Cell.h"

namespace hexpop {

class BubbleObj;

// Dyeing (BubbleObj::Ranse): a dye ball hit by a shot, or a popped dye spreader, turns itself
// and the plain-colour bubbles around it into one colour. The neighbours change first, then the
// six cells two steps away in a straight line.
class DyeSpread {
public:
    // The six cells two steps away from (row, col) in a straight line that lie in the grid:
    // (r, c - 2), (r, c + 2), (r - 2, c - 1), (r - 2, c + 1), (r + 2, c - 1), (r + 2, c + 1).
    static std::vector<Cell> OuterCells(int row, int col);
    // Does dyeing change this bubble? A plain colour (kind 1..5 with one of the five plain
    // pictures) whose removal has not started; its overlays do not matter.
    static bool Dyeable(const BubbleObj* b);
};

}  // namespace hexpop
