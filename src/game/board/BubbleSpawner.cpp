/*
 * Maps grid cells to positions and keeps the lookup of anchors and bubbles by cell. Positions come
 * from one formula, which GetSquare uses to place a new anchor and GetSquarePosition uses when no
 * anchor exists yet. The ring searches walk GetAround's fixed neighbour order, so the same input
 * gives the same order of cells. Reading a bubble outside the grid gives null, while asking for an
 * anchor or storing a bubble there throws BoardError.
 */
#include "game/board/BubbleSpawner.h"

#include <algorithm>

#include "game/bubbles/BubbleObj.h"

namespace hexpop {

namespace {

// Cell geometry in layout pixels: horizontal pitch 64, row pitch 64 x 0.86575985, row 0 centred
// 32 px below the top of a 1280 px view, the grid centred on x = 0.
constexpr double kPitchPx = 64.0;
constexpr double kRowPitchPx = 64.0 * 0.86575985;
constexpr double kTopPx = 640.0 - 32.0;
// Half the width of eleven 64 px cells is 352, and 32 more leads from the left edge to the centre
// of column 0.
constexpr double kLeftPx = 32.0 - 352.0;
constexpr double kPixelsPerUnit = 100.0;

}  // namespace

// Cell (0, 0) lies at (-3.2, 6.08); cell (1, 0) is shifted half a cell right and one row down, to
// about (-2.88, 5.526).
eng::Vec2 BubbleSpawner::GetPosByRowAndCol(int row, int col) {
    const double x = (kPitchPx * col + 32.0 * (row & 1) + kLeftPx) / kPixelsPerUnit;
    const double y = (kTopPx - kRowPitchPx * row) / kPixelsPerUnit;
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Turns the half-flight vector by a quarter and divides it by r, which must not be zero. From (0,
// 0) to (4, 0) with r = 2 the result is (2, 1) with _bOrientation and (2, -1) without.
eng::Vec3 BubbleSpawner::GetCenterPost(eng::Vec3 Start, eng::Vec3 End, float r, bool _bOrientation) {
    const eng::Vec2 m = (Start.xy() + End.xy()) * 0.5f;
    const eng::Vec2 d = m - Start.xy();
    if (_bOrientation) return {m.x - d.y / r, m.y + d.x / r, Start.z};
    return {m.x + d.y / r, m.y - d.x / r, Start.z};
}

// Cells already in vecPos stay and are not added again. vecPos must be a different vector from
// _list, because appending would invalidate the loop over it.
void BubbleSpawner::GetAnimAllList(std::vector<Cell>& vecPos, const std::vector<Cell>& _list, int row,
                                   int col) {
    const Cell self{row, col};
    auto listed = [](const std::vector<Cell>& v, Cell c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    for (const Cell& p : _list) {
        for (const Cell& n : GetAround(p.row, p.col)) {
            if (n == self || listed(_list, n) || listed(vecPos, n)) continue;
            vecPos.push_back(n);
        }
    }
}

void BubbleSpawner::GetAnimList(std::vector<Cell>& vecPos, const std::vector<Cell>& _list, int row,
                                int col) const {
    const Cell self{row, col};
    auto listed = [](const std::vector<Cell>& v, Cell c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    for (const Cell& p : _list) {
        if (!GetBubble(p.row, p.col)) continue;
        for (const Cell& n : GetAround(p.row, p.col)) {
            if (n == self || !GetBubble(n.row, n.col) || listed(_list, n) || listed(vecPos, n)) continue;
            vecPos.push_back(n);
        }
    }
}

eng::Node* BubbleSpawner::GetSquare(int row, int col) const {
    // This tests the array bounds, not IsValidPos, so column 10 of an odd row is accepted.
    if (row < 0 || row >= rows || col < 0 || col >= cols) {
        throw BoardError("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                         ") is outside the grid");
    }
    eng::Node* anchor = squares[row][col].get();
    if (!anchor) {
        eng::Node* box = BoxParent.get();
        if (!box) throw BoardError("the board has no anchor container \"-Box\"");
        anchor = eng::Node::Create("Box", box);
        anchor->SetLocalPosition(eng::Vec3(GetPosByRowAndCol(row, col), 0));
        squares[row][col] = anchor;
        BubbleFlyArray[row][col] = anchor;
    }
    return anchor;
}

eng::Vec3 BubbleSpawner::GetSquarePosition(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols) {
        throw BoardError("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                         ") is outside the grid");
    }
    if (eng::Node* anchor = squares[row][col].get()) return anchor->position();
    eng::Node* box = BoxParent.get();
    if (!box) throw BoardError("the board has no anchor container \"-Box\"");
    // Must give the same place as the anchor made in GetSquare, which sits at this local position
    // with a local z of 0.
    const eng::Vec2 p = box->TransformPoint(GetPosByRowAndCol(row, col));
    return {p.x, p.y, box->worldZ()};
}

BubbleObj* BubbleSpawner::GetBubble(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols) return nullptr;
    return BubbleArray[row][col].get();
}

void BubbleSpawner::SetBubbleAt(int row, int col, BubbleObj* bubble) {
    if (row < 0 || row >= rows || col < 0 || col >= cols) {
        throw BoardError("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                         ") is outside the grid");
    }
    BubbleArray[row][col] = bubble;
}

void BubbleSpawner::SetBubbleCheck() {
    for (int r = 0; r < rows; ++r) {
        // Odd rows have one cell fewer, so their last array slot is skipped.
        for (int c = 0; c < cols - (r & 1); ++c) {
            if (BubbleObj* b = BubbleArray[r][c].get()) b->isCheck = false;
        }
    }
}

}  // namespace hexpop
