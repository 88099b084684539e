#include "Placer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

namespace levelgen {
namespace {

constexpr const char* kLetters = "ABCDE";
// Rows above the bottom edge that the flying elf's cell is looked for in.
constexpr int kFlyElfRows = 5;
// Steps between two elves: never side by side.
constexpr int kElfGap = 2;
// On boards this deep the top row is under the HUD's bar at the start: elves sit below it.
constexpr int kDeepBoard = 10;
// Kinds that act when a shot lands or that the player should meet near the launcher: placed in
// the lower two thirds of the board.
const std::set<std::string> kLowKinds = {"Huo",  "Dian", "Bing", "Mu",   "Zha",    "BBB",   "Jian",
                                         "Ling", "Pop",  "Eat",  "Add3", "Cut3",   "Bonus", "Thorn",
                                         "Dye",  "RS",   "Fill", "GR",   "ElfBall"};
// Kinds that must keep away from the elves: they eat or destroy the shot that would free them.
const std::set<std::string> kShotEaters = {"Thorn", "Eat", "Fill", "Dye"};

// Rows of bubbles straight below a cell (every cell within half a cell of its line, row after
// row, down to the first gap): what the player must clear before a shot from below reaches it.
int Cover(const Layout& l, Cell c) {
    const int x2 = HexGrid::X2(c);
    int rows = 0;
    for (int r = c.row + 1; r < l.rows(); ++r, ++rows) {
        bool full = true;
        for (int col = 0; col < HexGrid::Width(r) && full; ++col) {
            const Cell below{r, col};
            if (std::abs(HexGrid::X2(below) - x2) <= 1 && !l.Filled(below)) full = false;
        }
        if (!full) break;
    }
    return rows;
}

// The empty cells a shot from below can travel through: those joined to the open field under
// the board.
std::vector<char> OpenField(const Layout& l) {
    std::vector<char> open(static_cast<size_t>(l.rows() + 1) * HexGrid::kCols, 0);
    auto index = [](Cell c) { return static_cast<size_t>(c.row) * HexGrid::kCols + c.col; };
    std::vector<Cell> todo;
    for (int c = 0; c < HexGrid::Width(l.rows()); ++c) {
        todo.push_back({l.rows(), c});
        open[index({l.rows(), c})] = 1;
    }
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        std::array<Cell, 6> nb;
        const int n = HexGrid::Around(c, nb);
        for (int k = 0; k < n; ++k) {
            if (nb[k].row > l.rows() || open[index(nb[k])]) continue;
            if (nb[k].row < l.rows() && l.Filled(nb[k])) continue;
            open[index(nb[k])] = 1;
            todo.push_back(nb[k]);
        }
    }
    return open;
}

// Whether a shot can reach the cell's side without clearing anything first.
bool Exposed(const Layout& l, const std::vector<char>& open, Cell c) {
    std::array<Cell, 6> nb;
    const int n = HexGrid::Around(c, nb);
    for (int k = 0; k < n; ++k)
        if (nb[k].row <= l.rows() && open[static_cast<size_t>(nb[k].row) * HexGrid::kCols + nb[k].col])
            return true;
    return false;
}

int LowestRow(const Layout& l) {
    int low = 0;
    for (const Cell c : l.All())
        if (l.Filled(c)) low = std::max(low, c.row);
    return low;
}

bool IsElf(const Slot& s) {
    return s.role == Role::Fixed && s.key.size() == 2 &&
           ((s.key[1] == 'J' && s.key[0] >= 'A' && s.key[0] <= 'E') ||
            (s.key[0] == 'A' && s.key[1] >= 'A' && s.key[1] <= 'E'));
}

bool NearElf(const Layout& l, Cell c) {
    std::array<Cell, 6> nb;
    const int n = HexGrid::Around(c, nb);
    for (int k = 0; k < n; ++k)
        if (l.Inside(nb[k]) && IsElf(l.at(nb[k]))) return true;
    return false;
}

// Up to `count` cells of `cands`, spread out: a random first one, then each next one as far
// from the chosen ones as the candidates allow (ties drawn at random), and at least `gap` steps
// from each of them.
std::vector<Cell> Spread(std::vector<Cell> cands, int count, eng::Rng& rng, int gap = 0) {
    std::vector<Cell> out;
    if (cands.empty() || count <= 0) return out;
    const size_t first = rng.Below(static_cast<uint32_t>(cands.size()));
    out.push_back(cands[first]);
    cands.erase(cands.begin() + static_cast<long>(first));
    while (static_cast<int>(out.size()) < count && !cands.empty()) {
        int best = -1;
        std::vector<size_t> ties;
        for (size_t i = 0; i < cands.size(); ++i) {
            int d = INT_MAX;
            for (const Cell o : out) d = std::min(d, HexGrid::Steps(cands[i], o));
            if (d > best) {
                best = d;
                ties.clear();
            }
            if (d == best) ties.push_back(i);
        }
        if (best < gap) break;
        const size_t pick = ties[rng.Below(static_cast<uint32_t>(ties.size()))];
        out.push_back(cands[pick]);
        cands.erase(cands.begin() + static_cast<long>(pick));
    }
    return out;
}

// Random cells of `cands`, `count` of them at most, in a random order.
std::vector<Cell> Scatter(std::vector<Cell> cands, int count, eng::Rng& rng) {
    std::vector<Cell> out;
    while (static_cast<int>(out.size()) < count && !cands.empty()) {
        const size_t i = rng.Below(static_cast<uint32_t>(cands.size()));
        out.push_back(cands[i]);
        cands.erase(cands.begin() + static_cast<long>(i));
    }
    return out;
}

int CountOf(const Amount& a, int base) {
    return a.isShare ? (a.percent * base + 50) / 100 : a.count;
}

int ColourCells(const Layout& l) {
    return static_cast<int>(l.With(Role::Colour).size() + l.With(Role::ElfSpot).size());
}

bool InSub(const Layout& l, Cell c) {
    return std::any_of(l.over.begin(), l.over.end(), [&](const Layer& o) { return o.cell == c; });
}

}  // namespace

std::string Placer::ColourKey(int colour, const std::string& family) {
    const char k = kLetters[colour - 1];
    if (family == "J") return std::string{k, 'J'};
    if (family == "big") return std::string{'A', k};
    if (family == "mirror") return std::string{'J', k};
    if (family == "changer") return std::string{k, '1'};
    return std::string{k};
}

void Placer::Place(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    if (p.goal == GoalKind::Fly)
        PlaceFlyElf(l, p, rng);
    else
        PlaceGoal(l, p, rng);
    PlaceKinds(l, p, rng);
    PlaceOver(l, p, rng);
    PlaceUnder(l, p, rng);
    // Elf places the goal did not take are plain colours.
    for (const Cell c : l.With(Role::ElfSpot)) l.at(c).role = Role::Colour;
}

void Placer::PlaceGoal(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    const std::string family = p.goal == GoalKind::BigElves ? "big" : "J";
    std::vector<Cell> chosen = Spread(l.With(Role::ElfSpot), p.goalCount, rng);
    if (static_cast<int>(chosen.size()) < p.goalCount) {
        // Elves sit high, with bubbles below them to clear first; row 0 is never theirs. A
        // shape with few cells up there lends the zone the rows below it.
        const int need = p.goalCount - static_cast<int>(chosen.size());
        const int low = LowestRow(l);
        std::vector<Cell> cands;
        for (int last = std::max(1, (low + 1) * p.elfzone / 100 - 1);; ++last) {
            cands.clear();
            for (const Cell c : l.With(Role::Colour)) {
                if (c.row < (l.rows() >= kDeepBoard ? 2 : 1) || c.row > last) continue;
                bool apart = true;
                for (const Cell o : chosen) apart = apart && HexGrid::Steps(c, o) > 1;
                if (apart) cands.push_back(c);
            }
            if (static_cast<int>(cands.size()) >= 2 * need || last >= low) break;
        }
        // The best covered half of them; a cell a shot reaches at once counts as uncovered.
        const std::vector<char> open = OpenField(l);
        std::vector<int> cover;
        for (const Cell c : cands) cover.push_back(Exposed(l, open, c) ? 0 : Cover(l, c));
        std::vector<int> sorted = cover;
        std::sort(sorted.rbegin(), sorted.rend());
        const size_t keep = std::max<size_t>(static_cast<size_t>(2 * need), sorted.size() / 2);
        if (!sorted.empty()) {
            const int floor = sorted[std::min(keep, sorted.size()) - 1];
            std::vector<Cell> covered;
            for (size_t i = 0; i < cands.size(); ++i)
                if (cover[i] >= floor) covered.push_back(cands[i]);
            cands = std::move(covered);
        }
        // Apart when the zone has room, side by side when it has not.
        std::vector<Cell> apart = Spread(cands, need, rng, kElfGap);
        if (static_cast<int>(apart.size()) < need) apart = Spread(cands, need, rng);
        for (const Cell c : apart) chosen.push_back(c);
    }
    if (static_cast<int>(chosen.size()) < p.goalCount) {
        throw PlanError("room for " + std::to_string(chosen.size()) + " elves, the goal asks for " +
                        std::to_string(p.goalCount));
    }
    for (const Cell c : chosen) {
        Slot& s = l.at(c);
        s.role = Role::Fixed;
        s.key = ColourKey(s.colour, family);
    }
}

void Placer::PlaceFlyElf(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    const int low = LowestRow(l);
    // A cell just above the bottom edge, shut in on all six sides, as low and as near the centre
    // as the shape allows (ties in a random order), whose emptying leaves everything held up.
    std::vector<std::pair<int, Cell>> cands;
    for (int r = std::max(1, low - kFlyElfRows); r <= low - 1; ++r) {
        for (int c = 0; c < HexGrid::Width(r); ++c) {
            const Cell cell{r, c};
            if (l.at(cell).role != Role::Colour) continue;
            std::array<Cell, 6> nb;
            const int n = HexGrid::Around(cell, nb);
            bool shut = n == 6;
            for (int k = 0; k < n; ++k) shut = shut && l.Filled(nb[k]);
            if (shut)
                cands.push_back({std::abs(HexGrid::X2(cell) - HexGrid::kCentreX2) + (low - 1 - r) * 4, cell});
        }
    }
    for (size_t i = cands.size(); i > 1; --i)
        std::swap(cands[i - 1], cands[rng.Below(static_cast<uint32_t>(i))]);
    std::stable_sort(cands.begin(), cands.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [score, elf] : cands) {
        const Slot kept = l.at(elf);
        l.at(elf) = Slot{};
        if (l.Loose().empty()) {
            l.flyElf = elf;
            return;
        }
        l.at(elf) = kept;
    }
    throw PlanError("no closed cell near the bottom for the flying elf (the " + p.shape +
                    " shape leaves none)");
}

void Placer::PlaceKinds(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    const int base = ColourCells(l);
    const int low = LowestRow(l);
    for (const Amount& a : p.kinds) {
        const int count = CountOf(a, base);
        if (count == 0) continue;
        const bool lowKind = kLowKinds.count(a.key) > 0;
        const int first = lowKind ? std::max(1, l.rows() / 3) : (a.key == "GD" ? 2 : 1);
        std::vector<Cell> cands;
        for (const Cell c : l.With(Role::Colour)) {
            if (c.row < first || c.row > low) continue;
            if (kShotEaters.count(a.key) && NearElf(l, c)) continue;
            if (a.key == "Big") {
                // A seven-cell bubble needs its six neighbours to be plain colour cells.
                std::array<Cell, 6> nb;
                const int n = HexGrid::Around(c, nb);
                bool room = n == 6 && c.row >= 1;
                for (int k = 0; k < n && room; ++k)
                    room = l.Inside(nb[k]) && l.at(nb[k]).role == Role::Colour;
                if (!room) continue;
            }
            cands.push_back(c);
        }
        std::vector<Cell> chosen = a.isShare ? Scatter(cands, count, rng) : Spread(cands, count, rng);
        for (const Cell c : chosen) {
            Slot& s = l.at(c);
            if (s.role != Role::Colour) continue;  // taken by a seven-cell bubble placed before
            if (a.key == "Big") {
                std::array<Cell, 6> nb;
                const int n = HexGrid::Around(c, nb);
                bool room = true;
                for (int k = 0; k < n; ++k) room = room && l.at(nb[k]).role == Role::Colour;
                if (!room) continue;
                for (int k = 0; k < n; ++k) l.at(nb[k]) = Slot{Role::Fixed, 0, "Big", 1};
                s = Slot{Role::Fixed, 0, "Big", 0};
                continue;
            }
            s.role = Role::Fixed;
            s.key = a.key == "mirror"    ? ColourKey(s.colour, "mirror")
                    : a.key == "changer" ? ColourKey(s.colour, "changer")
                                         : a.key;
        }
    }
}

void Placer::PlaceOver(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    const int base = ColourCells(l);
    auto plain = [&](Cell c) {
        const Slot& s = l.at(c);
        return (s.role == Role::Colour || s.role == Role::ElfSpot || IsElf(s)) && !InSub(l, c);
    };
    std::vector<Cell> all;
    for (const Cell c : l.All())
        if (l.Filled(c) && c.row >= 1) all.push_back(c);
    int chains = 0, locks = 0;
    for (const Amount& a : p.over) {
        if (a.key == "L") chains = CountOf(a, base);
        if (a.key == "Suo") locks = CountOf(a, base);
    }
    if (chains > 0 && locks == 0) throw PlanError("chains need a lock to hold them (over=...,Suo:N)");
    // Locks first, then their chains grown outward from them.
    std::vector<Cell> cands;
    for (const Cell c : all)
        if (plain(c) && !IsElf(l.at(c))) cands.push_back(c);
    std::vector<Cell> frontier;
    for (const Cell c : Spread(cands, locks, rng)) {
        l.over.push_back({"Suo", c});
        frontier.push_back(c);
    }
    for (size_t i = 0; i < frontier.size() && chains > 0; ++i) {
        std::array<Cell, 6> nb;
        const int n = HexGrid::Around(frontier[i], nb);
        std::vector<Cell> next;
        for (int k = 0; k < n; ++k)
            if (l.Inside(nb[k]) && nb[k].row >= 1 && plain(nb[k])) next.push_back(nb[k]);
        for (const Cell c : Scatter(next, std::min<int>(chains, rng.RangeInclusive(1, 3)), rng)) {
            l.over.push_back({"L", c});
            frontier.push_back(c);
            --chains;
        }
    }
    for (const Amount& a : p.over) {
        if (a.key == "L" || a.key == "Suo") continue;
        const bool door = a.key == "Men" || a.key == "Men1";
        cands.clear();
        for (const Cell c : all)
            if (plain(c) && !(door && IsElf(l.at(c)))) cands.push_back(c);
        const int count = CountOf(a, base);
        for (const Cell c : a.isShare ? Scatter(cands, count, rng) : Spread(cands, count, rng))
            l.over.push_back({a.key, c});
    }
}

void Placer::PlaceUnder(Layout& l, const LevelPlan& p, eng::Rng& rng) {
    const int base = ColourCells(l);
    std::vector<Cell> cands = l.With(Role::Colour);
    for (const Amount& a : p.under) {
        for (const Cell c : Spread(cands, CountOf(a, base), rng)) {
            l.under.push_back({a.key, c});
            cands.erase(std::find(cands.begin(), cands.end(), c));
        }
    }
}

}  // namespace levelgen
