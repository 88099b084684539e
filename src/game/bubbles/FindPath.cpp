/*
 * Searches the grid of fly levels for a way between two cells and tells the lose check when a
 * flight still holds the result. A search spreads over the grid's own nodes, writing costs and
 * parents into them, then walks the parents back into a path that is either only tested or handed
 * to the grid. A separate flood fill marks what one cell can reach. Both work in the same open
 * list, so neither may run inside the other.
 */
#include "game/bubbles/FindPath.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/board/BoardHooks.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"

namespace hexpop {

void FindPath::Awake() {
    action = this;
    bpath = false;
    bpath2 = false;
    if (!grid) grid = node()->GetComponent<Grid>();
}

void FindPath::OnDestroy() {
    // A newer instance may have taken over the pointer; it must survive this one's end.
    if (action == this) action = nullptr;
    bpath = false;
    bpath2 = false;
}

Grid* FindPath::TheGrid() {
    if (!grid) grid = Grid::action;
    return grid.get();
}

// Diagonal steps cover the shorter difference and straight steps the rest: 3 rows and 1 column
// apart cost one diagonal and two straight steps.
int FindPath::getDistanceNodes(const NodeItem& a, const NodeItem& b) {
    const int dr = std::abs(a.x - b.x);
    const int dc = std::abs(a.y - b.y);
    return kDiagonal * std::min(dr, dc) + kStraight * std::abs(dr - dc);
}

// Only a test call reports a path through the result; otherwise the path goes to the grid and the
// result is false.
bool FindPath::FindingPath(int x, int y, int xx, int yy, bool btest) {
    if (!LevelManager::Instance().bflylevel) return false;
    Grid* g = TheGrid();
    if (!g) return false;
    auto inside = [](int r, int c) { return r >= 0 && r < Grid::w && c >= 0 && c < Grid::h; };
    if (!inside(x, y) || !inside(xx, yy)) return false;

    NodeItem* start = &g->getItemS(x, y);
    NodeItem* end = &g->getItemS(xx, yy);
    // A new stamp outdates the marks of earlier searches, so the mark arrays need no clearing.
    ++stamp_;
    open_.clear();
    open_.push_back(start);
    openMark_[Index(*start)] = stamp_;
    bool found = false;
    while (!open_.empty()) {
        // The first node of the list, replaced only by one that is no dearer in total and
        // strictly nearer the end.
        size_t at = 0;
        for (size_t i = 0; i < open_.size(); ++i) {
            const NodeItem* n = open_[i];
            const NodeItem* cur = open_[at];
            if (n->fCost() <= cur->fCost() && n->hCost < cur->hCost) at = i;
        }
        NodeItem* current = open_[at];
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(at));
        openMark_[Index(*current)] = 0;
        closedMark_[Index(*current)] = stamp_;
        if (current == end) {
            found = true;
            break;
        }
        for (NodeItem* n : g->getNeibourhood(*current)) {
            if (n->isWall || Closed(*n)) continue;
            const int cost = current->gCost + getDistanceNodes(*current, *n);
            const bool inOpen = Open(*n);
            // A node not yet open takes the new cost whatever an earlier search left in it; an
            // open one is only re-parented when cheaper, without a second entry.
            if (cost < n->gCost || !inOpen) {
                n->gCost = cost;
                n->hCost = getDistanceNodes(*n, *end);
                n->parent = current;
                if (!inOpen) {
                    open_.push_back(n);
                    openMark_[Index(*n)] = stamp_;
                }
            }
        }
    }
    if (!found) {
        path_.clear();
        return false;
    }
    return generatePath(start, end, btest);
}

bool FindPath::generatePath(NodeItem* startNode, NodeItem* endNode, bool btest) {
    path_.clear();
    // The start is left out: for A, B, C this collects C, B and reverses to B, C. Equal start and
    // end give an empty path.
    for (NodeItem* n = endNode; n && n != startNode; n = n->parent) {
        path_.push_back(n);
        // A chain longer than the grid would be a loop of stale parents.
        if (path_.size() > static_cast<size_t>(Grid::w * Grid::h)) {
            path_.clear();
            break;
        }
    }
    std::reverse(path_.begin(), path_.end());
    if (btest) return !path_.empty();
    if (!path_.empty())
        if (Grid* g = TheGrid()) g->updatePath(path_, btest);
    return false;
}

void FindPath::MarkReachable(int x, int y) {
    Grid* g = TheGrid();
    // Raised before the range check, so a start outside the grid leaves no cell marked as
    // reachable.
    ++reachStamp_;
    if (!g || x < 0 || x >= Grid::w || y < 0 || y >= Grid::h) return;
    open_.clear();
    open_.push_back(&g->getItemS(x, y));
    reachMark_[Index(*open_.front())] = reachStamp_;
    // The list grows during the walk, hence the index: push_back may invalidate iterators.
    for (size_t i = 0; i < open_.size(); ++i) {
        for (NodeItem* n : g->getNeibourhood(*open_[i])) {
            if (n->isWall || reachMark_[Index(*n)] == reachStamp_) continue;
            reachMark_[Index(*n)] = reachStamp_;
            open_.push_back(n);
        }
    }
    open_.clear();
}

void FindPath::MovePeople() {
    if (BoardHooks::Ask(BoardHooks::Get().bWin, false) || bpath2) return;
    Grid* g = TheGrid();
    if (!g) return;
    // Set only once a grid exists, so a call without one can be repeated later.
    bpath2 = true;
    eng::Log::Debug("FlyReady");
    g->FlyReady();
}

void FindPath::FlyGrid() {
    if (Grid* g = TheGrid()) g->FlyGrid();
}

bool FindPath::HoldsLose() {
    if (!LevelManager::Instance().bflylevel || BoardHooks::Ask(BoardHooks::Get().bWin, false)) return false;
    if (bpath || bpath2) return true;
    if (RemoveController* rc = RemoveController::Instance) rc->MoveNextBubbleSSS();
    // Read again because the move just requested may have set it.
    return bpath;
}

}  // namespace hexpop
