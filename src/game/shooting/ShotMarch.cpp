/*
 * Works out where a fired bubble will rest, reading the board but never changing it. Run passes
 * the march template in the header an IndexFinder, which answers whether the ray touches a bubble
 * at a point already folded by Fold. A touch by an ordinary shot leads to LandBeside, and passing
 * the top row leads to LandTopRow; both write the cell and hasCell into the plan. When their own
 * rules find no cell, both fall back on NearestInRings.
 */
#include "game/shooting/ShotMarch.h"

#include <array>
#include <cmath>
#include <vector>

#include "game/bubbles/BubbleObjKinds.h"

namespace hexpop {

namespace {

// The one kind a shot may land on by the nearest-free rule.
constexpr const char* kTakeableKey = "G";

eng::Vec2 Anchor(const BubbleSpawner& board, Cell c) {
    return board.GetSquarePosition(c.row, c.col).xy();
}

// The ray's touch search over the index.
struct IndexFinder {
    // Borrowed, so the index must outlive the finder; in Run the temporary finder lives until
    // RunWith returns.
    const BallIndex& index;
    Touch First(eng::Vec2 q, bool arrow) const {
        const BallIndex::Entry* e = index.FirstTouched(
            q, [q](const BallIndex::Entry& en) { return ShotMarch::TouchRadius(q, en.bubble->mBubbleData); },
            [arrow](const BallIndex::Entry& en) {
                return arrow || ShotMarch::Attributes(*en.bubble) != ShotMarch::kTouchPop;
            });
        return e ? Touch{e->bubble, e->pos} : Touch{};
    }
};

}  // namespace

// A key missing from the table gives 0, which differs from kTouchPop, so such a bubble stops the
// ray and keeps its cell.
int ShotMarch::Attributes(const BubbleObj& b) {
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(b.mBubbleData.key);
    return k ? k->attributes : 0;
}

ShotPlan ShotMarch::Run(const BubbleSpawner& board, const BallIndex& index, const Input& in) {
    return RunWith(board, IndexFinder{index}, in);
}

eng::Vec3 ShotMarch::Fold(eng::Vec3 p) {
    constexpr float W = BubbleSpawner::kWallX;
    const float ax = std::fabs(p.x);
    // The odd multiples 3 W, 5 W and 7 W are compared exactly and take the formula below; 3 W, for
    // example, folds to -W.
    if (ax < 9 * W && ax != 3 * W && ax != 5 * W && ax != 7 * W) return BubbleSpawner::MoveToPos(p);
    // A straight line reflected at x = -W and x = +W repeats every 4 W.
    const double period = 4.0 * W;
    double m = std::fmod(static_cast<double>(p.x) + W, period);
    // fmod keeps the sign of its dividend, so a negative remainder is lifted into range. For x =
    // -10 W the remainder is -W, which becomes 3 W and folds to 0.
    if (m < 0) m += period;
    const double x = m <= 2.0 * W ? m - W : 3.0 * W - m;
    return {static_cast<float>(x), p.y, p.z};
}

bool ShotMarch::SideFree(const BubbleSpawner& board, Cell c) {
    const BubbleObj* b = board.GetBubble(c.row, c.col);
    return !b || Attributes(*b) == kTouchPop;
}

Cell ShotMarch::SideCell(const BubbleSpawner& board, Cell touched, eng::Vec2 bubblePos, eng::Vec2 from) {
    const int R = touched.row, C = touched.col;
    const eng::Vec2 d = bubblePos - from;
    const float a = d.Length() < kSameSpot ? 0.0f : std::atan2(d.y, d.x) * eng::kRad2Deg;
    // 1 on odd rows, whose neighbours below sit one column further right. Bubble (4, 3) has (5, 2)
    // and (5, 3) below it, while (5, 3) has (6, 3) and (6, 4).
    const int h = R % 2;
    Cell pref{-1, -1};
    if (a > -90 && a < 30) {
        pref = {R, C - 1};
    } else if (a >= 30 && a <= 90) {
        pref = {R + 1, C + h - 1};
        if (pref.col == -1) pref = {R + 1, 0};
    } else if (a > 90 && a < 150) {
        pref = {R + 1, C + h};
        if (!BubbleSpawner::IsValidPos(pref.row, pref.col)) pref = {R + 1, C + h - 1};
    } else {
        pref = {R, C + 1};
    }
    if (BubbleSpawner::IsValidPos(pref.row, pref.col) && SideFree(board, pref)) return pref;
    return {-1, -1};
}

void ShotMarch::LandBeside(const BubbleSpawner& board, const Touch& t, ShotPlan& plan) {
    const Cell touched = plan.touched;
    const eng::Vec2 p = plan.p.xy();
    bool found = false;
    float best = 0;
    // First choice is the nearest neighbour that is empty or holds the takeable key; on equal
    // distance the earlier one in GetAround's order stays.
    for (const Cell& n : BubbleSpawner::GetAround(touched.row, touched.col)) {
        const BubbleObj* b = board.GetBubble(n.row, n.col);
        if (b && b->mBubbleData.key != kTakeableKey) continue;
        const float dist = eng::Vec2::Distance(Anchor(board, n), p);
        if (!found || dist < best) {
            found = true;
            best = dist;
            plan.cell = n;
        }
    }
    // The side rule overrides the nearest neighbour. It takes its angle from the folded point one
    // step before the touch, so it reflects the side the ray came from.
    const Cell side = SideCell(board, touched, t.pos, plan.oldmovepos.xy());
    if (side.row >= 0) {
        plan.cell = side;
        found = true;
    }
    if (!found) found = NearestInRings(board, touched, p, plan.cell);
    plan.hasCell = found;
}

void ShotMarch::LandTopRow(const BubbleSpawner& board, ShotPlan& plan) {
    plan.touched = {-1, -1};
    plan.touchedBubble = nullptr;
    bool found = false;
    float best = 0;
    int nearestCol = 0;
    float nearestAny = 0;
    for (int c = 0; c < BubbleSpawner::cols; ++c) {
        const float dist = eng::Vec2::Distance(Anchor(board, {0, c}), plan.q);
        // Tracks the closest column even when it is taken, because the ring search needs a start
        // if the whole top row is blocked.
        if (c == 0 || dist < nearestAny) {
            nearestAny = dist;
            nearestCol = c;
        }
        if (!SideFree(board, {0, c})) continue;
        if (!found || dist < best) {
            found = true;
            best = dist;
            plan.cell = {0, c};
        }
    }
    if (!found) found = NearestInRings(board, {0, nearestCol}, plan.q, plan.cell);
    plan.hasCell = found;
}

// Breadth-first search outwards through GetAround. It takes empty cells alone, so a touch-pop
// bubble counts as occupied here, unlike in SideFree. When nothing is free it returns false and
// leaves out unchanged.
bool ShotMarch::NearestInRings(const BubbleSpawner& board, Cell from, eng::Vec2 to, Cell& out) {
    if (!BubbleSpawner::IsValidPos(from.row, from.col)) return false;
    std::vector<std::array<bool, BubbleSpawner::cols>> seen(BubbleSpawner::rows);
    for (auto& r : seen) r.fill(false);
    std::vector<Cell> ring{from}, next;
    seen[from.row][from.col] = true;
    while (!ring.empty()) {
        next.clear();
        for (const Cell& c : ring) {
            for (const Cell& n : BubbleSpawner::GetAround(c.row, c.col)) {
                if (seen[n.row][n.col]) continue;
                // Marked when queued, so a cell shared by two neighbours enters the ring once and
                // the search ends when the board is exhausted.
                seen[n.row][n.col] = true;
                next.push_back(n);
            }
        }
        bool found = false;
        float best = 0;
        for (const Cell& n : next) {
            if (board.GetBubble(n.row, n.col)) continue;
            const float dist = eng::Vec2::Distance(Anchor(board, n), to);
            if (!found || dist < best) {
                found = true;
                best = dist;
                out = n;
            }
        }
        if (found) return true;
        ring.swap(next);
    }
    return false;
}

}  // namespace hexpop
