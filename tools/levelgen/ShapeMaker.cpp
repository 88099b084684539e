#include "ShapeMaker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace levelgen {
namespace {

constexpr int kFullHalfWidth = 11;  // half cells from the centre line to past the outer cells
constexpr int kCeilingRows = 2;     // rows of the ceiling that hanging shapes hang from
constexpr int kToothPeriod = 8;     // half cells
constexpr int kWavePeriod = 12;     // half cells

using Rule = std::function<Role(Cell)>;

Layout Draw(int rows, const Rule& rule) {
    Layout l(rows);
    for (const Cell c : l.All()) l.at(c).role = rule(c);
    return l;
}

int Dx(Cell c, int centreX2) {
    return std::abs(HexGrid::X2(c) - centreX2);
}

Role Fill(bool on) {
    return on ? Role::Colour : Role::Empty;
}

// The lowest row of every half-cell column for full-width shapes: a little raggedness so that
// the bottom edge is not a ruler line.
std::vector<int> RaggedBottom(int rows, eng::Rng& rng) {
    std::vector<int> bottom(2 * HexGrid::kCols + 1, rows - 1);
    const int side = rng.RangeInclusive(0, 2);
    for (int x = 0; x < static_cast<int>(bottom.size()); ++x) {
        const int fromEdge = std::min(x, static_cast<int>(bottom.size()) - 1 - x);
        if (fromEdge < 2 * side) bottom[x] = rows - 1 - (side - fromEdge / 2);
    }
    return bottom;
}

Layout Pyramid(const LevelPlan& p, eng::Rng& rng, bool stepped) {
    const int rows = p.rows;
    const int shift = rng.RangeInclusive(-2, 2);
    const int steps = std::max(1, (rows + 1) / 2 - 1);
    return Draw(rows, [&](Cell c) {
        const int k = stepped ? (c.row / 2) * 2 : c.row;
        const int span = stepped ? 2 * steps : rows - 1;
        const int hw = 1 + (kFullHalfWidth - 1) * (span - std::min(k, span)) / std::max(1, span);
        const int centre = HexGrid::kCentreX2 + shift * c.row / std::max(1, rows - 1);
        return Fill(Dx(c, centre) <= hw);
    });
}

Layout Diamond(const LevelPlan& p, eng::Rng& rng) {
    const int rows = p.rows;
    const int top = kCeilingRows - 1;
    const int vh = std::max(1, (rows - 1 - top) / 2);
    const int mid = top + vh;
    const int hw = 9 + rng.RangeInclusive(0, 1);
    return Draw(rows, [&](Cell c) {
        if (c.row < kCeilingRows) return Role::Colour;
        return Fill(Dx(c, HexGrid::kCentreX2) * vh + std::abs(c.row - mid) * hw <= hw * vh);
    });
}

Layout Columns(const LevelPlan& p, eng::Rng& rng) {
    const int rows = p.rows;
    const bool four = rng.Chance(0.5);
    const int n = four ? 4 : 3, width = four ? 2 : 3;
    // Heights, longest rows - 1: level, rising, falling, a valley, a peak or alternating.
    const int pattern = rng.RangeInclusive(0, 5);
    const int lo = std::max(kCeilingRows + 2, rows / 2);
    std::vector<int> height(n);
    for (int k = 0; k < n; ++k) {
        const int t = n == 1 ? 0 : k * (rows - 1 - lo) / (n - 1);
        const int mirror = std::abs(2 * k - (n - 1)) * (rows - 1 - lo) / (n - 1);
        switch (pattern) {
            case 0:
                height[k] = rows - 1;
                break;
            case 1:
                height[k] = lo + t;
                break;
            case 2:
                height[k] = rows - 1 - t;
                break;
            case 3:
                height[k] = lo + mirror;
                break;
            case 4:
                height[k] = rows - 1 - mirror;
                break;
            default:
                height[k] = (k % 2) ? lo : rows - 1;
                break;
        }
    }
    return Draw(rows, [&](Cell c) {
        if (c.row == 0) return Role::Colour;
        const int x2 = HexGrid::X2(c);
        for (int k = 0; k < n; ++k) {
            const int first = 2 * k * (width + 1);
            const int last = first + 2 * (width - 1);
            if (x2 >= first && x2 <= last && c.row <= height[k]) return Role::Colour;
        }
        return Role::Empty;
    });
}

Layout Hanging(const LevelPlan& p, eng::Rng& rng) {
    const int rows = p.rows;
    const bool points = p.shapeArg == "gd";
    const int n = rng.Chance(0.5) ? 2 : 3;
    const int radius2 = n == 2 ? 28 : 16;  // cluster radius, squared, in Dist2 units
    std::vector<Cell> centres;
    for (int k = 0; k < n; ++k) {
        const int x2 = n == 2 ? (k == 0 ? 5 : 15) : 3 + 7 * k;
        const int lowest = rows - 3;
        const int row = std::clamp(rng.RangeInclusive(rows / 2, lowest), kCeilingRows + 2,
                                   std::max(kCeilingRows + 2, lowest));
        // The centre cell whose half-cell position is nearest x2 in that row.
        const int col = std::clamp((x2 - (row & 1)) / 2, 0, HexGrid::Width(row) - 1);
        centres.push_back({row, col});
    }
    Layout l = Draw(rows, [&](Cell c) {
        if (c.row == 0) return Role::Colour;
        for (const Cell centre : centres) {
            if (HexGrid::Dist2(c, centre) <= radius2) return Role::Colour;
            if (!points && c.row < centre.row && Dx(c, HexGrid::X2(centre)) <= 1) return Role::Colour;
        }
        return Role::Empty;
    });
    if (points) {
        for (const Cell centre : centres) l.at(centre) = Slot{Role::Fixed, 0, "GD"};
    }
    return l;
}

// Whether a cell `dx` half cells and `dy` rows from a centre lies inside the ellipse of
// half-axes `ax` half cells and `ay` rows, both given in tenths.
bool InEllipse(int dx, int dy, int ax10, int ay10) {
    const int64_t x = int64_t(dx) * 10 * ay10, y = int64_t(dy) * 10 * ax10, r = int64_t(ax10) * ay10;
    return x * x + y * y <= r * r;
}

Layout Ring(const LevelPlan& p, eng::Rng& rng, bool two) {
    const int rows = p.rows;
    // The ring's top runs into the ceiling, so it hangs along an arc, not from one cell.
    const int ay10 = std::max(20, (rows - kCeilingRows + 1) * 5);
    const int ax10 = two ? 55 : 105;
    constexpr int kInnerPercent = 55;
    const int mid = kCeilingRows - 1 + ay10 / 10;
    std::vector<Cell> centres;
    for (int x2 : two ? std::vector<int>{5, 15} : std::vector<int>{HexGrid::kCentreX2}) {
        const int row = std::min(rows - 3, two ? mid - ay10 / 20 + rng.RangeInclusive(0, 1) : mid);
        centres.push_back({row, std::clamp((x2 - (row & 1)) / 2, 0, HexGrid::Width(row) - 1)});
    }
    const int twoAy10 = two ? std::min(ay10, 30) : ay10;
    return Draw(rows, [&](Cell c) {
        if (c.row < kCeilingRows) return Role::Colour;
        for (const Cell centre : centres) {
            const int dx = HexGrid::X2(c) - HexGrid::X2(centre), dy = c.row - centre.row;
            if (c == centre) return Role::ElfSpot;
            const bool outer = InEllipse(dx, dy, ax10, twoAy10);
            const bool inner = InEllipse(dx, dy, ax10 * kInnerPercent / 100, twoAy10 * kInnerPercent / 100);
            if (HexGrid::Dist2(c, centre) <= 4 || (outer && !inner)) return Role::Colour;
        }
        return Role::Empty;
    });
}

Layout Letter(const LevelPlan& p, const PictureBook& book) {
    const auto* letter = book.Letter(p.shapeArg);
    if (!letter) {
        throw PlanError("the picture book has no letter \"" + p.shapeArg + "\"");
    }
    const int rows = p.rows;
    const int top = kCeilingRows, height = rows - top;
    constexpr int kLeft = 1, kWidth = 19;  // half cells
    const auto pixel = [&](Cell c) {
        return std::pair{(c.row - top) * PictureBook::kLetterHeight / height,
                         (HexGrid::X2(c) - kLeft) * PictureBook::kLetterWidth / kWidth};
    };
    const auto set = [&](int v, int u) {
        return v >= 0 && u >= 0 && v < PictureBook::kLetterHeight && u < PictureBook::kLetterWidth &&
               (*letter)[v][u] == '#';
    };
    Layout l = Draw(rows, [&](Cell c) {
        if (c.row < top) return Role::Colour;
        const auto [v, u] = pixel(c);
        return Fill(set(v, u));
    });
    // Strokes that meet corner to corner in the glyph (the rounded corners of an O, the arms of
    // an X) meet in the grid too: an empty cell on that corner between cells of both strokes is
    // filled, since the rows' half-cell shift joins them on one side only.
    const Layout drawn = l;
    for (const Cell c : drawn.All()) {
        if (c.row < top || drawn.Filled(c)) continue;
        const auto [v, u] = pixel(c);
        std::array<Cell, 6> around;
        const int n = HexGrid::Around(c, around);
        bool join = false;
        for (int i = 0; i < n && !join; ++i) {
            for (int j = 0; j < n && !join; ++j) {
                if (!drawn.Filled(around[i]) || !drawn.Filled(around[j]) || around[i].row < top ||
                    around[j].row < top)
                    continue;
                const auto [v1, u1] = pixel(around[i]);
                const auto [v2, u2] = pixel(around[j]);
                join = v2 == v1 + 1 && std::abs(u2 - u1) == 1 && !set(v1, u2) && !set(v2, u1) &&
                       ((v == v1 && u == u2) || (v == v2 && u == u1));
            }
        }
        if (join) l.at(c).role = Role::Colour;
    }
    return l;
}

Layout Picture(const LevelPlan& p, const PictureBook& book) {
    const auto* pic = book.Picture(p.shapeArg);
    if (!pic) throw PlanError("the picture book has no picture \"" + p.shapeArg + "\"");
    const int h = static_cast<int>(pic->size());
    if (p.rows < h) {
        throw PlanError("picture \"" + p.shapeArg + "\" needs rows=" + std::to_string(h) + " at least");
    }
    const int offset = ((p.rows - h) / 2) * 2;  // an even offset keeps the picture's rows in step
    Layout l(p.rows);
    for (const Cell c : l.All()) {
        Slot& s = l.at(c);
        if (c.row < offset) {
            s.role = Role::Colour;
            continue;
        }
        if (c.row - offset >= h) continue;
        const char ch = (*pic)[c.row - offset][c.col];
        if (ch == '.') continue;
        if (ch == '#') {
            s.role = Role::Wall;
        } else if (ch == '*') {
            s.role = Role::ElfSpot;
        } else {
            s.role = Role::Colour;
            s.colour = ch == 'x' ? 0 : -(ch - 'a' + 1);  // a picture slot, mapped to a colour when painted
        }
    }
    return l;
}

Layout Edge(const LevelPlan& p, eng::Rng& rng, int period, int amp) {
    const int phase = rng.RangeInclusive(0, period - 1);
    return Draw(p.rows, [&](Cell c) {
        return Fill(c.row <= p.rows - 1 - HexGrid::Triangle(HexGrid::X2(c) + phase, period, amp));
    });
}

Layout Blocks(const LevelPlan& p, eng::Rng& rng) {
    const std::vector<int> bottom = RaggedBottom(p.rows, rng);
    return Draw(p.rows, [&](Cell c) { return Fill(c.row <= bottom[HexGrid::X2(c)]); });
}

Layout Walls(const LevelPlan& p, eng::Rng& rng) {
    Layout l = Blocks(p, rng);
    // Two or three walls, each with two gaps of three cells that a shot can pass.
    const int every = rng.RangeInclusive(4, 5);
    constexpr int kGap = 3, kMaxWalls = 3;
    int walls = 0;
    for (int r = 3; r < p.rows - 2 && walls < kMaxWalls; r += every, ++walls) {
        const int width = HexGrid::Width(r);
        const int a = rng.RangeInclusive(0, width / 2 - kGap);
        const int b = rng.RangeInclusive(width / 2 + 1, width - kGap);
        for (int col = 0; col < width; ++col) {
            const Cell c{r, col};
            if (!l.Filled(c)) continue;
            const bool gap = (col >= a && col < a + kGap) || (col >= b && col < b + kGap);
            if (!gap) l.at(c).role = Role::Wall;
        }
    }
    return l;
}

// Cages of walls round elf places: the four upper and side cells round each; the two cells
// below stay colours, the way in.
Layout Cages(const LevelPlan& p, eng::Rng& rng) {
    Layout l = Blocks(p, rng);
    const int n = std::clamp(p.goalCount, 1, 4);
    const int lastRow = std::clamp(p.rows * p.elfzone / 100, 2, p.rows - 2);
    for (int k = 0; k < n; ++k) {
        const int row = rng.RangeInclusive(2, lastRow);
        const int x2 = 2 + (16 * k + 8) / n + rng.RangeInclusive(-1, 1);
        const Cell centre{row, std::clamp((x2 - (row & 1)) / 2, 1, HexGrid::Width(row) - 2)};
        std::array<Cell, 6> nb;
        const int m = HexGrid::Around(centre, nb);
        bool clash = l.at(centre).role != Role::Colour;
        for (int i = 0; i < m; ++i)
            clash = clash || l.at(nb[i]).role == Role::Wall || l.at(nb[i]).role == Role::ElfSpot;
        if (clash) continue;
        l.at(centre).role = Role::ElfSpot;
        for (int i = 0; i < m; ++i) {
            if (nb[i].row > centre.row || !l.Filled(nb[i])) continue;
            l.at(nb[i]).role = Role::Wall;
        }
    }
    return l;
}

Layout Arch(const LevelPlan& p, eng::Rng& rng) {
    const int rows = p.rows;
    const int legs = 2 * rng.RangeInclusive(3, 4);          // half cells of each leg
    const int rise = std::max(2, rows - kCeilingRows - 2);  // rows of the opening
    const int half = HexGrid::kCentreX2 - legs;             // half width of the opening
    return Draw(rows, [&](Cell c) {
        const int dx = Dx(c, HexGrid::kCentreX2);
        const int dy = rows - 1 - c.row;
        // Inside the half ellipse of the opening: dx^2/half^2 + dy^2/rise^2 < 1.
        const bool opening = dx * dx * rise * rise + dy * dy * half * half < half * half * rise * rise;
        return Fill(!opening);
    });
}

Layout Fortress(const LevelPlan& p, eng::Rng& rng) {
    Layout l = Blocks(p, rng);
    const int rows = p.rows;
    // The keep stands in the upper rows; below it the player digs toward its gate.
    const int top = 2, bottom = std::min(rows - 3, top + 6);
    constexpr int kLeft = 3, kRight = 16;  // the keep's side walls: half cells x..x+1
    constexpr int kGateHalf = 3;           // half cells each side of the gate's middle
    const int gate = HexGrid::kCentreX2 + (rng.Chance(0.5) ? 2 : -2);
    for (const Cell c : l.All()) {
        if (c.row < top || c.row > bottom || !l.Filled(c)) continue;
        const int x2 = HexGrid::X2(c);
        if (x2 < kLeft || x2 > kRight + 1) continue;
        const bool edge = c.row == top || c.row == bottom || x2 <= kLeft + 1 || x2 >= kRight;
        const bool inGate = c.row == bottom && std::abs(x2 - gate) <= kGateHalf;
        if (edge && !inGate) l.at(c).role = Role::Wall;
    }
    // The keep's elf places, on the middle row of its inside.
    const int mid = (top + bottom) / 2;
    for (int x2 : {6, 10, 14}) {
        const Cell c{mid, std::clamp((x2 - (mid & 1)) / 2, 0, HexGrid::Width(mid) - 1)};
        if (l.at(c).role == Role::Colour) l.at(c).role = Role::ElfSpot;
    }
    return l;
}

}  // namespace

Layout ShapeMaker::Make(const LevelPlan& p, const PictureBook& book, eng::Rng& rng) {
    Layout l(p.rows);
    const std::string& s = p.shape;
    if (s == "pyramid" || s == "steps")
        l = Pyramid(p, rng, s == "steps");
    else if (s == "diamond")
        l = Diamond(p, rng);
    else if (s == "columns")
        l = Columns(p, rng);
    else if (s == "hanging")
        l = Hanging(p, rng);
    else if (s == "ring" || s == "rings")
        l = Ring(p, rng, s == "rings");
    else if (s == "letter")
        l = Letter(p, book);
    else if (s == "picture")
        l = Picture(p, book);
    else if (s == "zigzag")
        l = Edge(p, rng, kToothPeriod, 3);
    else if (s == "waves")
        l = Edge(p, rng, kWavePeriod, 4);
    else if (s == "wall")
        l = Walls(p, rng);
    else if (s == "cage")
        l = Cages(p, rng);
    else if (s == "blocks")
        l = Blocks(p, rng);
    else if (s == "arch")
        l = Arch(p, rng);
    else if (s == "fortress")
        l = Fortress(p, rng);
    else
        throw PlanError("unknown shape \"" + s + "\"");
    l.Anchor();
    return l;
}

}  // namespace levelgen
