/*
 * Finds chains cut off from every lock by a flood fill and breaks them after a shot. UnheldChains
 * starts from the live locked bubbles, spreads through live chained neighbours and returns the
 * chained ones it did not reach. FindSuo waits out the removal time first, so that the flood sees
 * the board as the removals leave it, then breaks each chain returned.
 */
#include "game/bubbles/LockCheck.h"

#include <array>

#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/ObstacleFx.h"
#include "game/bubbles/RemoveController.h"

namespace hexpop {

namespace {

constexpr int kRows = BubbleSpawner::rows;
constexpr int kCols = BubbleSpawner::cols;

}  // namespace

std::vector<BubbleObj*> LockCheck::UnheldChains(const BubbleSpawner& board) {
    std::array<bool, kRows * kCols> held{};
    std::vector<Cell> queue;
    auto live = [&](int r, int c) -> BubbleObj* {
        BubbleObj* b = board.GetBubble(r, c);
        return b && !b->isRemove ? b : nullptr;
    };
    for (int r = 0; r < kRows; ++r) {
        // Odd rows have one cell fewer.
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const BubbleObj* b = live(r, c);
            if (b && b->fx_suo_obj) {
                held[r * kCols + c] = true;
                queue.push_back({r, c});
            }
        }
    }
    // The queue grows while it is read; held is set on entry, so each cell joins once.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Cell& n : BubbleSpawner::GetAround(queue[i].row, queue[i].col)) {
            bool& mark = held[n.row * kCols + n.col];
            if (mark) continue;
            const BubbleObj* b = live(n.row, n.col);
            if (!b || !b->fx_lian_obj) continue;
            mark = true;
            queue.push_back(n);
        }
    }
    std::vector<BubbleObj*> free;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            // Read without live, so a chained bubble already being removed is listed too.
            BubbleObj* b = board.GetBubble(r, c);
            if (b && b->fx_lian_obj && !held[r * kCols + c]) free.push_back(b);
        }
    }
    return free;
}

eng::Task RemoveController::FindSuo() {
    co_await eng::Wait(skillRemoveTime + ObstacleFx::kLockCheckDelay);
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) co_return;
    for (BubbleObj* b : LockCheck::UnheldChains(*board)) {
        // A chained bubble with no effect cause only loses its chain.
        if (b->fx_lian_obj) b->RemoveBubble(false, 0, false, true);
    }
}

}  // namespace hexpop
