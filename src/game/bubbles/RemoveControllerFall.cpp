// The two-step drop between shots: first the detached bubbles that pop in place pop and the
// others are marked; once those pops are over the marked bubbles fall and the board changes
// that follow every shot run.
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"

namespace hexpop {

namespace {

constexpr int kTextFall = 9;
constexpr int kTextBigFall = 10;

// A key with no kind record makes Find return null, so such a bubble counts as one that falls.
bool PopsInPlace(const BubbleObj& b) {
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(b.mBubbleData.key);
    return k && k->down == 1;
}

}  // namespace

// Pops first, then marks. The detached cells are asked for again after the pops, so isFall goes to
// what is detached on the board as the pops left it, not to a stale list. Without a board only the
// flag is stored.
void RemoveController::checkFall(bool fallBubble) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (board) {
        for (const Cell& c : DetachedBubbles()) {
            BubbleObj* b = board->GetBubble(c.row, c.col);
            if (b && PopsInPlace(*b)) b->RemoveBubble(false, 0, false, true);
        }
        for (const Cell& c : DetachedBubbles()) {
            if (BubbleObj* b = board->GetBubble(c.row, c.col)) b->isFall = true;
        }
    }
    isFallBubble = fallBubble;
}

void RemoveController::FallBubble(bool opendoor) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    // Taken before anything is removed, so the count behind the text and sound covers popping and
    // falling bubbles alike.
    const std::vector<Cell> detached = DetachedBubbles();
    const int n = static_cast<int>(detached.size());
    const BoardHooks& hooks = BoardHooks::Get();
    // A count that meets kFallTextBig never reaches the kFallTextSmall test, so one drop shows at
    // most one text.
    if (n >= kFallTextBig) {
        RemoveSound("combo2");
        BoardHooks::Call(hooks.ShowGameText, kTextBigFall, 0.0f, kFallTextY, 0.0f, 0);
        BoardHooks::Call(hooks.GirlAni_happy2, false);
    } else if (n >= kFallTextSmall) {
        RemoveSound("combo2");
        BoardHooks::Call(hooks.ShowGameText, kTextFall, 0.0f, kFallTextY, 0.0f, 0);
        BoardHooks::Call(hooks.GirlAni_happy2, true);
    } else {
        BoardHooks::Call(hooks.GirlAni_happy2, true);
    }
    for (const Cell& c : detached) {
        // The list holds cells, not bubbles: each is looked up at its turn, and one that is empty
        // by then is skipped.
        BubbleObj* b = board->GetBubble(c.row, c.col);
        if (!b) continue;
        if (PopsInPlace(*b)) {
            b->RemoveBubble(false, 0, false, true);
        } else {
            b->FallBubble(false);
        }
    }
    // Handles whatever is detached after the loop and leaves isFallBubble false, before the board
    // changes and the view moves.
    checkFall(false);
    board->ChangeRandom(opendoor);
    if (MapMoveSpawner* view = MapMoveSpawner::Instance) view->MoveLevelUp();
}

}  // namespace hexpop
