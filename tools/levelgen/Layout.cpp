/*
 * Stores the board as a flat array of slots and works out which bubbles stay up. Loose floods
 * outward from the supports and returns what the flood misses; Anchor builds runs of colour cells
 * upward until Loose returns nothing. Both read the roles in the slots, so their answers hold
 * until a role changes.
 */
#include "Layout.h"

#include <algorithm>
#include <cstdlib>

namespace levelgen {

// Each row takes kCols slots, so the last slot of an odd row is unused and All skips it.
Layout::Layout(int rows) : rows_(rows), slots_(static_cast<size_t>(rows) * HexGrid::kCols) {}

std::vector<Cell> Layout::All() const {
    std::vector<Cell> out;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < HexGrid::Width(r); ++c) out.push_back({r, c});
    return out;
}

std::vector<Cell> Layout::With(Role role) const {
    std::vector<Cell> out;
    for (const Cell c : All())
        if (at(c).role == role) out.push_back(c);
    return out;
}

int Layout::Count() const {
    int n = 0;
    for (const Cell c : All()) n += Filled(c) ? 1 : 0;
    return n;
}

std::vector<Cell> Layout::Loose() const {
    std::vector<char> held(slots_.size(), 0);
    std::vector<Cell> todo;
    for (const Cell c : All()) {
        if (Filled(c) && (c.row == 0 || Holds(c))) {
            held[Index(c)] = 1;
            todo.push_back(c);
        }
    }
    std::array<Cell, 6> nb;
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        const int n = HexGrid::Around(c, nb);
        for (int k = 0; k < n; ++k) {
            // Filled has to come first: Around knows the limits of the whole board, not rows_, and
            // Filled turns away rows past the layout before Index reaches outside held.
            if (!Filled(nb[k]) || held[Index(nb[k])]) continue;
            held[Index(nb[k])] = 1;
            todo.push_back(nb[k]);
        }
    }
    std::vector<Cell> out;
    for (const Cell c : All())
        if (Filled(c) && !held[Index(c)]) out.push_back(c);
    return out;
}

void Layout::Anchor() {
    // Each pass joins at least the first loose cell to a support, and whatever hangs together with
    // it, so the list shrinks until the loop ends.
    for (std::vector<Cell> loose = Loose(); !loose.empty(); loose = Loose()) {
        // The topmost loose cell climbs until it meets a held cell or the top row.
        Cell c = loose.front();
        while (c.row > 0) {
            std::array<Cell, 6> nb;
            const int n = HexGrid::Around(c, nb);
            bool touches = false;
            for (int k = 0; k < n; ++k) {
                const Cell up = nb[k];
                // A filled cell above that is not in the loose list is held, so the run can stop
                // here. The list stays usable during the climb because new cells are added at c or
                // below, never above it.
                if (up.row < c.row && Filled(up) &&
                    std::find(loose.begin(), loose.end(), up) == loose.end()) {
                    touches = true;
                }
            }
            if (touches) break;
            // Of the two cells above, the one nearer the centre line.
            const int c2 = (c.row & 1) ? c.col + 1 : c.col - 1;
            Cell a{c.row - 1, c.col}, b{c.row - 1, c2};
            // At the edge one of the two is off the board and the other stands in for it: from
            // (2,0), b would be column -1. From (2,5) both are one half cell off centre, and the
            // tie goes to a.
            if (!HexGrid::Valid(a)) a = b;
            if (!HexGrid::Valid(b)) b = a;
            const int da = std::abs(HexGrid::X2(a) - HexGrid::kCentreX2);
            const int db = std::abs(HexGrid::X2(b) - HexGrid::kCentreX2);
            c = da <= db ? a : b;
            if (!Filled(c)) at(c).role = Role::Colour;
        }
    }
}

}  // namespace levelgen
