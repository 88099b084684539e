// The flying elf's periodic check on flying-elf levels: when the board has changed, the
// highest cell the elf can reach and the way there.
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"

namespace hexpop {

void RemoveController::MoveNextBubble() {
    if (!bMoveNextBubble) return;
    bMoveNextBubble = false;
    StartCoroutine(IEMoveNextBubble());
}

eng::Task RemoveController::IEMoveNextBubble() {
    co_await eng::Wait(kElfFirstCheck);
    for (;;) {
        MoveNextBubbleSSS();
        if (FindPath::bpath)
            if (FindPath* f = FindPath::action) f->MovePeople();
        co_await eng::Wait(kElfCheckPeriod);
    }
}

void RemoveController::MoveNextBubbleSSS() {
    if (BoardHooks::Ask(BoardHooks::Get().bWin, false) || !bwhileturestart ||
        !LevelManager::Instance().bflylevel || FindPath::bpath)
        return;
    Grid* grid = Grid::action;
    FindPath* finder = FindPath::action;
    BubbleObj* elf = Grid::Elf();
    if (!grid || !finder || !elf) return;
    if (binit) {
        binit = false;
        grid->IEUpdate();
    } else if (grid->IEUpdate()) {
        return;
    }
    const Cell target = FindOverPos();
    if (target.row < 0) return;
    finder->FindingPath(elf->mBubbleData.row, elf->mBubbleData.col, target.row, target.col, false);
}

Cell RemoveController::FindOverPos() {
    constexpr Cell kStay{-1, -1};
    BubbleSpawner* board = BubbleSpawner::Instance;
    BubbleObj* elf = Grid::Elf();
    FindPath* finder = FindPath::action;
    if (!board || !elf || !finder) return kStay;
    const Cell from{elf->mBubbleData.row, elf->mBubbleData.col};
    Cell cur = from;
    // A way exists from cur to a cell exactly when the cell lies in cur's region of free cells.
    // The first step may leave the elf's own cell through a bubble that landed on it; every
    // later cur is free and in the region of the one before, so one more marking serves them.
    finder->MarkReachable(from.row, from.col);
    for (int row = from.row + 1; row >= 0 && row < Grid::w; --row) {
        bool found = false;
        for (int col : kTargetColumns) {
            if (!BubbleSpawner::IsValidPos(row, col) || board->GetBubble(row, col)) continue;
            if (finder->Reachable(row, col)) {
                if (cur == from) finder->MarkReachable(row, col);
                cur = {row, col};
                found = true;
                break;
            }
        }
        if (!found) break;
    }
    return cur == from ? kStay : cur;
}

}  // namespace hexpop
