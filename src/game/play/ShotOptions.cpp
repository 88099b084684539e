/*
 * Copies the live grid into plain slots once, then answers from that copy where an aim lands and
 * what a landing takes away. Aims go through March, which reads the live spawner and a shared ball
 * index, so AimAt and Aims sync that index before marching. Simulate puts the shot into the copy,
 * marks removals in the order match, effect, contact and drop, and takes the shot out again on
 * return. On flying-elf levels it then compares how high the elf can climb with and without the
 * removed cells.
 */
#include "game/play/ShotOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/World.h"
#include "game/bubbles/BubbleObj.h"
#include "game/data/LevelManager.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/DrawLine.h"
#include "game/shooting/ReadyBubble.h"
#include "game/shooting/ShotMarch.h"

namespace hexpop {

namespace {

constexpr int kRows = BubbleSpawner::rows;
constexpr int kCols = BubbleSpawner::cols;
constexpr double kPi = 3.14159265358979323846;

// Wall rebounds of a straight path from inside the field to the unreflected x.
int Bounces(float x) {
    constexpr float W = BubbleSpawner::kWallX;
    const float ax = std::fabs(x);
    if (ax <= W) return 0;
    return static_cast<int>((ax - W) / (2 * W)) + 1;
}

}  // namespace

ShotOptions::ShotOptions(const BubbleSpawner& spawner) : spawner_(spawner) {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const BubbleObj* o = spawner.GetBubble(r, c);
            // A bubble already on its way out counts as an empty cell, although the grid still
            // returns it.
            if (!o || o->isRemove || o->isFall || o->node()->IsDestroying()) continue;
            Slot& s = board_[r][c];
            s.occupied = true;
            s.type = o->mType;
            s.attributes = o->kind().attributes;
            // Blocked only keeps the slot out of the colour group in Simulate; it still holds up
            // its neighbours and can still fall.
            s.blocked = o->fx_lian_obj || o->fx_ganran_obj || (o->SubMenObj && !o->bMenOpen);
            lowest_ = std::max(lowest_, r);
            if (s.attributes == kElf || s.attributes == kBigElf) goal_.elves.push_back({r, c});
        }
    }
    goal_.fly = LevelManager::Instance().bflylevel;
    // Without a flying elf the goal keeps the cell (-1, -1), which Valid rejects, so Simulate
    // skips the climb.
    if (const BubbleObj* elf = spawner.BubbleFlyObj.get())
        goal_.elf = {elf->mBubbleData.row, elf->mBubbleData.col};
}

// Turns row and column into cube coordinates, whose three differences add up to twice the number
// of steps. From (0, 0) to (2, 1) the cubes are (0, 0, 0) and (0, 2, -2), so the distance is (0 +
// 2 + 2) / 2 = 2.
int ShotOptions::HexDistance(Cell a, Cell b) {
    auto cube = [](Cell c) {
        const int x = c.col - (c.row - (c.row & 1)) / 2;
        return std::array<int, 3>{x, c.row, -x - c.row};
    };
    const auto p = cube(a), q = cube(b);
    return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 2;
}

bool ShotOptions::AimAt(const BubbleObj& front, double degrees, Aim& out) const {
    eng::World::Current().GetSystem<BallIndex>().Sync(*spawner_.BallParent.get());
    return March(front, degrees, front.kind().attributes == kArrow, out);
}

bool ShotOptions::March(const BubbleObj& front, double degrees, bool arrow, Aim& out) const {
    BallIndex& index = eng::World::Current().GetSystem<BallIndex>();
    const ReadyBubble* launcher = front.node()->GetComponent<ReadyBubble>();
    const eng::Vec2 old = launcher ? launcher->oldmovepos2 : eng::Vec2{};
    const eng::Vec3 start = front.node()->position();
    const double rad = degrees * kPi / 180.0;
    const eng::Vec3 dir{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad)), 0};
    const ShotPlan plan = ShotMarch::Run(spawner_, index, {start, dir, arrow, lowest_, old});
    // An arrow may stop without taking a cell; any other shot needs one, or the aim counts as not
    // firing.
    if (!plan.stopped || (!arrow && !plan.hasCell)) return false;
    out.degrees = degrees;
    out.cell = plan.hasCell ? plan.cell : Cell{-1, -1};
    out.bounces = Bounces(plan.p.x);
    out.length = eng::Vec2::Distance(start.xy(), plan.p.xy());
    float seen = std::min(out.length, kGuideLength);
    if (!spawner_.useyanchangxian && std::fabs(dir.x) > 0) {
        // The short guide line ends at a fixed x on the side aimed at. As dir has length 1,
        // dividing the x distance by dir.x gives the length along the path: 2 units across at
        // dir.x 0.5 is 4 units of line.
        const float end = dir.x > 0 ? DrawLine::kShortEndX : -DrawLine::kShortEndX;
        seen = std::min(seen, (end - start.x) / dir.x);
    }
    // A start already past that end gives a negative length, which counts as nothing seen.
    out.seen = std::max(seen, 0.0f);
    return true;
}

const std::vector<ShotOptions::Aim>& ShotOptions::Aims(const BubbleObj& front, bool arrow) const {
    // The cache goes by the bubble's address and the arrow flag. It is a deque, so references
    // handed out earlier stay valid when another entry is appended.
    for (const Marched& m : marched_)
        if (m.front == &front && m.arrow == arrow) return m.aims;
    BallIndex& index = eng::World::Current().GetSystem<BallIndex>();
    index.Sync(*spawner_.BallParent.get());
    std::vector<Aim> all;
    for (double d = kMinDegrees; d <= kMaxDegrees + 1e-9; d += kStepDegrees) {
        Aim a;
        if (March(front, d, arrow, a)) all.push_back(a);
    }
    std::vector<Aim> out;
    for (size_t i = 0; i < all.size();) {
        size_t j = i;
        // An aim that did not fire leaves a gap of at least 1 degree, above the 0.75 allowed, and
        // so splits a run even when both sides land in the same cell. A run from index 4 to 9
        // yields index 6.
        while (j + 1 < all.size() && all[j + 1].cell == all[i].cell &&
               all[j + 1].degrees - all[j].degrees < kStepDegrees * 1.5)
            ++j;
        out.push_back(all[(i + j) / 2]);
        i = j + 1;
    }
    marched_.push_back({&front, arrow, std::move(out)});
    return marched_.back().aims;
}

// Floods from the elf through cells that are empty or marked removed and returns the smallest row
// met. Without a valid elf it returns kRows, one past the last row. `used` must be at least 1,
// because the band opens onto row used - 1.
int ShotOptions::ElfReach(const Marks& removed, int used) const {
    const Cell elf = goal_.elf;
    if (!Valid(elf)) return kRows;
    // The rows from `used` down are empty: one open band that touches every cell of the row
    // above it. The search stands for the band by that row instead of walking through it.
    Marks seen{};
    std::vector<Cell> todo;
    int best = elf.row;
    bool band = false;
    auto open = [&](Cell n) { return !board_[n.row][n.col].occupied || removed[n.row][n.col]; };
    auto reachBand = [&] {
        if (band) return;
        band = true;
        best = std::min(best, used);
        const int r = used - 1;
        for (int c = 0; c < kCols - (r & 1); ++c) {
            if (seen[r][c] || !open({r, c})) continue;
            seen[r][c] = 1;
            todo.push_back({r, c});
        }
    };
    if (elf.row >= used) {
        reachBand();
    } else {
        seen[elf.row][elf.col] = 1;
        todo.push_back(elf);
    }
    // Row 0 cannot be bettered, so the search stops there.
    while (!todo.empty() && best > 0) {
        const Cell c = todo.back();
        todo.pop_back();
        best = std::min(best, c.row);
        for (const Cell n : BubbleSpawner::GetAround(c.row, c.col)) {
            if (n.row >= used) {
                reachBand();
                continue;
            }
            if (seen[n.row][n.col] || !open(n)) continue;
            seen[n.row][n.col] = 1;
            todo.push_back(n);
        }
    }
    return best;
}

ShotOptions::Outcome ShotOptions::Simulate(Cell at, int type, int attributes) const {
    // The shot takes its cell while the simulation runs.
    struct Place {
        Slot& slot;
        Slot old;
        // The old slot is copied before the shot overwrites it, and the destructor puts it back on
        // every way out. Simulations therefore must not overlap on one object.
        Place(Slot& s, Slot shot) : slot(s), old(s) { slot = shot; }
        ~Place() { slot = old; }
    } place(board_[at.row][at.col], Slot{true, false, type, attributes});
    const Board& b = board_;
    // The shot may land below the lowest bubble: with lowest_ 5 and a landing in row 6, rows 0 to
    // 6 are scanned.
    const int used = std::max(lowest_, at.row) + 1;
    Outcome o;
    Marks removed{};
    // The group of the shot's kind.
    std::vector<Cell> group{at};
    Marks inGroup{};
    inGroup[at.row][at.col] = 1;
    // The group doubles as the work queue; the loop goes by index because push_back may move the
    // elements.
    for (size_t i = 0; i < group.size(); ++i) {
        for (const Cell n : BubbleSpawner::GetAround(group[i].row, group[i].col)) {
            const Slot& s = b[n.row][n.col];
            if (inGroup[n.row][n.col] || !s.occupied || s.blocked || s.type != type) continue;
            inGroup[n.row][n.col] = 1;
            group.push_back(n);
        }
    }
    // Counts the whole connected group without the shot, not just the cells touching it. Two
    // matching bubbles give 2 here and 3 popped, as the shot pops too.
    o.sameNeighbours = static_cast<int>(group.size()) - 1;
    auto remove = [&](Cell c) {
        if (removed[c.row][c.col]) return;
        removed[c.row][c.col] = 1;
        ++o.popped;
    };
    if (group.size() >= 3)
        for (const Cell c : group) remove(c);
    // An effect shot clears an area around its cell; roughly: its ring, two rings for a bomb,
    // the whole row for lightning.
    if (BubbleObjKinds::IsSkillAttribute(attributes) && attributes != kArrow && attributes != kMagicElf) {
        if (attributes == kLightning) {
            for (int c = 0; c < kCols - (at.row & 1); ++c)
                if (b[at.row][c].occupied) remove({at.row, c});
        } else {
            // Each pass spreads only from cells the pass before removed, so empty cells and those
            // the match already took do not carry the effect further.
            std::vector<Cell> ring{at};
            const int rings = attributes == kBomb ? 2 : 1;
            for (int k = 0; k < rings; ++k) {
                std::vector<Cell> next;
                for (const Cell c : ring)
                    for (const Cell n : BubbleSpawner::GetAround(c.row, c.col))
                        if (b[n.row][n.col].occupied && !removed[n.row][n.col]) {
                            remove(n);
                            next.push_back(n);
                        }
                ring = std::move(next);
            }
        }
        remove(at);
    }
    for (const Cell n : BubbleSpawner::GetAround(at.row, at.col)) {
        const Slot& s = b[n.row][n.col];
        if (!s.occupied) continue;
        if (s.attributes == kTouchPop || s.attributes == kHangingPoint) remove(n);
        // These kinds take the shot away with them, so it cannot hold anything up in the drop
        // check below.
        if (s.attributes == kEatsShot || s.attributes == kFillBubble) {
            remove(n);
            remove(at);
        }
    }
    // Whatever no longer hangs from the top row or from a hanging point drops.
    Marks held{};
    std::vector<Cell> todo;
    for (int r = 0; r < used; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const Slot& s = b[r][c];
            if (!s.occupied || removed[r][c]) continue;
            // Roots of the hanging search; whatever remains and is not reached from one of them
            // falls.
            if (r == 0 || s.attributes == kHangingPoint) {
                held[r][c] = 1;
                todo.push_back({r, c});
            }
        }
    }
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        for (const Cell n : BubbleSpawner::GetAround(c.row, c.col)) {
            if (held[n.row][n.col] || !b[n.row][n.col].occupied || removed[n.row][n.col]) continue;
            held[n.row][n.col] = 1;
            todo.push_back(n);
        }
    }
    for (int r = 0; r < used; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const Slot& s = b[r][c];
            if (!s.occupied) continue;
            const bool falls = !removed[r][c] && !held[r][c];
            if (falls) ++o.fell;
            if (!falls && !removed[r][c]) continue;
            // Fallen cells join the removed ones so that the elf search below sees them as open.
            if (falls) removed[r][c] = 1;
            if (s.attributes == kElf || s.attributes == kBigElf) ++o.elves;
            if (s.attributes == kPlusShots) ++o.plus;
            if (s.attributes == kMinusShots) ++o.minus;
        }
    }
    if (goal_.fly && Valid(goal_.elf)) {
        // Both searches run with the shot in its cell, so the gain measures only what the removals
        // open and is never negative: row 6 before and row 2 after is a gain of 4.
        const int before = ElfReach(Marks{}, used);
        const int after = ElfReach(removed, used);
        o.elfRowGain = before - after;
        o.elfEscapes = after == 0;
    }
    return o;
}

}  // namespace hexpop
