/*
 * Gives each paintable slot of a layout a colour from 1 to the plan's colour count. Paint walks
 * the cells and takes a colour from the style's pattern, or leaves the cell to Clump where the
 * pattern has no answer, and LimitGroups then breaks up groups that came out too large. Random
 * choices all draw from the one generator passed in, so adding, removing or reordering a draw
 * changes the layout that a given seed produces.
 */
#include "Colourer.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace levelgen {
namespace {

constexpr int kStripeHalfCells = 4;    // vertical stripes and blocks: two cells wide
constexpr int kDiagonalHalfCells = 5;  // slanting stripes
constexpr int kZigzagPeriod = 8, kZigzagRows = 3, kZigzagBand = 2;
constexpr int kBlockRows = 2;
constexpr uint32_t kPercent = 100;

// Slots of other roles are neither painted nor counted as part of a colour group.
bool Paintable(const Slot& s) {
    return s.role == Role::Colour || s.role == Role::ElfSpot;
}

// The size of the group of colour `colour` that `c` would join (painted cells only).
int GroupWith(const Layout& l, Cell c, int colour, int limit) {
    // The vector is both the queue and the visited list, and `c` counts as if it already had the
    // colour. The search stops once the size passes `limit`, so a larger result only means "too
    // many", not the true size.
    std::vector<Cell> group{c};
    for (size_t i = 0; i < group.size() && static_cast<int>(group.size()) <= limit; ++i) {
        std::array<Cell, 6> nb;
        const int n = HexGrid::Around(group[i], nb);
        for (int k = 0; k < n; ++k) {
            if (!l.Inside(nb[k])) continue;
            const Slot& s = l.at(nb[k]);
            if (!Paintable(s) || s.colour != colour) continue;
            if (std::find(group.begin(), group.end(), nb[k]) != group.end()) continue;
            group.push_back(nb[k]);
        }
    }
    return static_cast<int>(group.size());
}

// A neighbour's colour is a candidate only if joining it keeps the group within kMaxClump. A
// colour held by two neighbours is listed twice and so is twice as likely to be picked.
void Clump(Layout& l, Cell c, const LevelPlan& p, eng::Rng& rng) {
    std::array<Cell, 6> nb;
    const int n = HexGrid::Around(c, nb);
    std::vector<int> near;
    for (int k = 0; k < n; ++k) {
        if (!l.Inside(nb[k])) continue;
        const Slot& s = l.at(nb[k]);
        if (Paintable(s) && s.colour > 0 &&
            GroupWith(l, c, s.colour, Colourer::kMaxClump) <= Colourer::kMaxClump)
            near.push_back(s.colour);
    }
    int colour = 0;
    // `clump` is a percentage: at 70, draws 0 to 69 copy a neighbour and 70 to 99 do not. With no
    // candidates the draw is not made at all.
    if (!near.empty() && rng.Below(kPercent) < static_cast<uint32_t>(p.clump)) {
        colour = near[rng.Below(static_cast<uint32_t>(near.size()))];
    } else {
        // A fresh colour that does not grow a group past the limit, when one exists.
        for (int attempt = 0; attempt < 4 && colour == 0; ++attempt) {
            const int k = rng.RangeInclusive(1, p.colours);
            if (GroupWith(l, c, k, Colourer::kMaxClump) <= Colourer::kMaxClump) colour = k;
        }
        // After four failed tries any colour is taken, even one that makes a group too large;
        // LimitGroups runs later.
        if (colour == 0) colour = rng.RangeInclusive(1, p.colours);
    }
    l.at(c).colour = colour;
}

// Splits every group of one colour larger than `limit`: every `limit`-th cell of the group, in
// the order the group grows, takes a colour that none of its neighbours has (when one exists).
void LimitGroups(Layout& l, const LevelPlan& p, int limit, eng::Rng& rng) {
    // Colours are read afresh for each start cell, so what remains of a split group is measured
    // again when the walk reaches it. `limit` must be at least 1, because it is also the step of
    // the recolouring loop.
    for (const Cell start : l.All()) {
        const Slot& s0 = l.at(start);
        if (!Paintable(s0) || s0.colour <= 0) continue;
        const int colour = s0.colour;
        std::vector<Cell> group{start};
        for (size_t i = 0; i < group.size(); ++i) {
            std::array<Cell, 6> nb;
            const int n = HexGrid::Around(group[i], nb);
            for (int k = 0; k < n; ++k) {
                if (!l.Inside(nb[k]) || !Paintable(l.at(nb[k])) || l.at(nb[k]).colour != colour) continue;
                if (std::find(group.begin(), group.end(), nb[k]) == group.end()) group.push_back(nb[k]);
            }
        }
        if (static_cast<int>(group.size()) <= limit) continue;
        // With a limit of 4 and a group of 10, the cells at positions 4 and 8 change colour. The
        // start cell keeps its own.
        for (size_t i = static_cast<size_t>(limit); i < group.size(); i += static_cast<size_t>(limit)) {
            const Cell c = group[i];
            std::vector<int> free;
            for (int k = 1; k <= p.colours; ++k) {
                if (k == colour) continue;
                std::array<Cell, 6> nb;
                const int n = HexGrid::Around(c, nb);
                bool used = false;
                for (int j = 0; j < n; ++j)
                    used = used || (l.Inside(nb[j]) && Paintable(l.at(nb[j])) && l.at(nb[j]).colour == k);
                if (!used) free.push_back(k);
            }
            // When every other colour already touches the cell, any of them is allowed, since
            // leaving the group whole would be worse.
            if (free.empty()) {
                for (int k = 1; k <= p.colours; ++k)
                    if (k != colour) free.push_back(k);
            }
            l.at(c).colour = free[rng.Below(static_cast<uint32_t>(free.size()))];
        }
    }
}

}  // namespace

std::string Colourer::DefaultStyle(const std::string& shape) {
    if (shape == "steps" || shape == "waves") return "stripes";
    if (shape == "columns") return "vertical";
    if (shape == "picture") return "picture";
    if (shape == "zigzag") return "zigzag";
    if (shape == "blocks") return "blocks";
    if (shape == "arch") return "diagonal";
    // Paint has no pattern called clumps, so this style leaves every cell to Clump.
    return "clumps";
}

void Colourer::Paint(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    const std::string style = p.style.empty() ? DefaultStyle(p.shape) : p.style;
    // The colours in a random order, so that patterns do not always start with the same one.
    std::vector<int> perm(p.colours);
    std::iota(perm.begin(), perm.end(), 1);
    // Shuffles from the back, swapping each place with one at or before it, so each order is
    // equally likely if the draws are even.
    for (int i = p.colours - 1; i > 0; --i) std::swap(perm[i], perm[rng.Below(static_cast<uint32_t>(i + 1))]);
    // Drawn for every style although only stripes use it, so the later draws do not depend on the
    // style.
    const int band = rng.RangeInclusive(1, 2);
    for (const Cell c : l.All()) {
        Slot& s = l.at(c);
        if (!Paintable(s)) continue;
        const int x2 = HexGrid::X2(c);
        int index = -1;
        // A picture cell carries its colour as a negative number: -1 gives index 0 and -3 gives
        // index 2. Other cells of a picture fall through to Clump.
        if (style == "picture" && s.colour < 0)
            index = -s.colour - 1;
        else if (style == "stripes")
            index = c.row / band;
        else if (style == "vertical")
            index = x2 / kStripeHalfCells;
        else if (style == "diagonal")
            index = (x2 + 2 * c.row) / kDiagonalHalfCells;
        else if (style == "zigzag")
            index = (c.row + HexGrid::Triangle(x2, kZigzagPeriod, kZigzagRows)) / kZigzagBand;
        else if (style == "blocks")
            index = x2 / kStripeHalfCells + 2 * (c.row / kBlockRows);
        if (index < 0) {
            s.colour = 0;
            Clump(l, c, p, rng);
            continue;
        }
        // The index wraps round the shuffled colours: with three of them, index 3 takes the same
        // colour as index 0. Noise may then replace it, sometimes with the same colour again.
        s.colour = perm[index % p.colours];
        if (rng.Below(kPercent) < static_cast<uint32_t>(p.noise)) s.colour = rng.RangeInclusive(1, p.colours);
    }
    // Must come last, because both the patterns and the noise can build groups larger than the
    // plan allows.
    LimitGroups(l, p, p.group, rng);
}

}  // namespace levelgen
