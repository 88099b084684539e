// The board searches of a shot: the matched region and the connectivity to the top row and to
// the hanging points. They run on every shot over up to 1,650 cells, so each search marks the
// cells it has seen in a stamp grid instead of searching its lists.
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/RemoveController.h"

namespace hexpop {

namespace {

constexpr int kHangingPoint = 5;

// A cell counts as occupied while it holds a bubble whose removal has not started.
BubbleObj* Occupant(const BubbleSpawner& board, int row, int col) {
    BubbleObj* b = board.BubbleArray[row][col].get();
    return b && !b->isRemove ? b : nullptr;
}

// A same-kind neighbour may join the region unless a chain, a spider web or a closed door
// holds it.
bool Joins(const BubbleObj* b, int mType) {
    return b && b->mType == mType && !b->fx_lian_obj && !b->fx_ganran_obj && (!b->SubMenObj || b->bMenOpen);
}

// Every valid cell's neighbours as cell indices, in the board's neighbour order.
struct NeighbourTable {
    uint16_t cell[150 * 11][6];
    uint8_t count[150 * 11];
};

const NeighbourTable& CellNeighbours() {
    static const NeighbourTable table = [] {
        NeighbourTable t{};
        for (int r = 0; r < BubbleSpawner::rows; ++r) {
            for (int c = 0; c < BubbleSpawner::cols; ++c) {
                const int i = r * BubbleSpawner::cols + c;
                const auto around = BubbleSpawner::GetAround(r, c);
                t.count[i] = static_cast<uint8_t>(around.size());
                for (int k = 0; k < around.size(); ++k)
                    t.cell[i][k] = static_cast<uint16_t>(around[k].row * BubbleSpawner::cols + around[k].col);
            }
        }
        return t;
    }();
    return table;
}

Cell CellOf(int index) {
    return {index / BubbleSpawner::cols, index % BubbleSpawner::cols};
}

bool IsHangingPoint(const BubbleObj* b) {
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(b->mBubbleData.key);
    return k && k->attributes == kHangingPoint;
}

}  // namespace

void RemoveController::NewStamp() {
    if (++stamp_ == 0) {
        mark_.fill(0);
        refused_.fill(0);
        stamp_ = 1;
    }
}

void RemoveController::ScanOccupied(const BubbleSpawner& board) {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) occ_[r * kCols + c] = Occupant(board, r, c) != nullptr;
    }
}

void RemoveController::GrowOccupied(std::vector<uint16_t>& queue) {
    const NeighbourTable& t = CellNeighbours();
    for (size_t q = 0; q < queue.size(); ++q) {
        const int i = queue[q];
        for (int k = 0; k < t.count[i]; ++k) {
            const uint16_t n = t.cell[i][k];
            if (mark_[n] == stamp_ || !occ_[n]) continue;
            mark_[n] = stamp_;
            queue.push_back(n);
        }
    }
}

void RemoveController::NextRing(const BubbleSpawner& board, const std::vector<Cell>& frontier, int mType,
                                std::vector<Cell>& ring) {
    ring.clear();
    const NeighbourTable& t = CellNeighbours();
    for (const Cell& p : frontier) {
        const int i = Index(p);
        for (int k = 0; k < t.count[i]; ++k) {
            const uint16_t n = t.cell[i][k];
            if (mark_[n] == stamp_ || refused_[n] == stamp_) continue;
            const Cell nc = CellOf(n);
            if (!Joins(board.BubbleArray[nc.row][nc.col].get(), mType)) {
                refused_[n] = stamp_;
                continue;
            }
            mark_[n] = stamp_;
            ring.push_back(nc);
        }
    }
}

std::vector<Cell> RemoveController::GetSameBubble(const std::vector<Cell>& _list, int mType) {
    std::vector<Cell> ring;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return ring;
    NewStamp();
    for (const Cell& c : _list)
        if (BubbleSpawner::IsValidPos(c.row, c.col)) Mark(c);
    NextRing(*board, _list, mType, ring);
    return ring;
}

// Only the outermost ring can reach new cells: every cell next to an inner ring was taken or
// refused when that ring was grown, and nothing that decides it changes during the search.
std::vector<Cell> RemoveController::findSameBubble(BubbleObj* pReadyBubble) {
    std::vector<Cell> region;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || !pReadyBubble) return region;
    const Cell start{pReadyBubble->mBubbleData.row, pReadyBubble->mBubbleData.col};
    if (!BubbleSpawner::IsValidPos(start.row, start.col)) return region;
    NewStamp();
    Mark(start);
    region.push_back(start);
    std::vector<Cell> frontier{start}, ring;
    for (int depth = 1;; ++depth) {
        NextRing(*board, frontier, pReadyBubble->mType, ring);
        if (ring.empty()) break;
        for (const Cell& c : ring) board->BubbleArray[c.row][c.col]->iRemoveIndex = depth;
        region.insert(region.end(), ring.begin(), ring.end());
        frontier.swap(ring);
    }
    return region;
}

std::vector<Cell> RemoveController::findClearBubble(BubbleObj* pReadyBubble) {
    std::vector<Cell> region = findSameBubble(pReadyBubble);
    if (static_cast<int>(region.size()) < kMinGroup) region.clear();
    return region;
}

std::vector<Cell> RemoveController::checkFallBubble() {
    std::vector<Cell> out;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return out;
    ScanOccupied(*board);
    NewStamp();
    queue_.clear();
    for (int c = 0; c < kCols; ++c) {
        if (occ_[c]) {
            mark_[c] = stamp_;
            queue_.push_back(static_cast<uint16_t>(c));
        }
    }
    if (queue_.empty()) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols - (r & 1); ++c)
                if (board->BubbleArray[r][c]) out.push_back({r, c});
        return out;
    }
    GrowOccupied(queue_);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const int i = r * kCols + c;
            if (occ_[i] && mark_[i] != stamp_) out.push_back({r, c});
        }
    }
    return out;
}

std::vector<Cell> RemoveController::checkFallBubbleGuadian(const std::vector<Cell>& NoLinkBubbleList) {
    if (isFallBubbleCheck) return NoLinkBubbleList;
    std::vector<Cell> out;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || NoLinkBubbleList.empty()) return out;
    ScanOccupied(*board);
    NewStamp();
    queue_.clear();
    for (const Cell& c : NoLinkBubbleList) {
        if (!BubbleSpawner::IsValidPos(c.row, c.col) || Marked(c)) continue;
        const BubbleObj* b = board->GetBubble(c.row, c.col);
        if (b && IsHangingPoint(b)) {
            Mark(c);
            queue_.push_back(static_cast<uint16_t>(Index(c)));
        }
    }
    GrowOccupied(queue_);
    for (const Cell& c : NoLinkBubbleList) {
        if (!BubbleSpawner::IsValidPos(c.row, c.col)) continue;
        if (occ_[Index(c)] && !Marked(c)) out.push_back(c);
    }
    return out;
}

}  // namespace hexpop
