/*
 * Recolours the struck bubble at once, then gives each dyeable neighbour two timed steps, a splash
 * and a change of key. Near and far cells differ only in their waits. Both steps test the bubble
 * again on waking, since it may have been removed or begun to fall meanwhile.
 */
#include "game/bubbles/DyeSpread.h"

#include <string>

#include "engine/core/Task.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/ObstacleFx.h"

namespace hexpop {

namespace {

// Plain colours are drawn with the first five pictures of the sprite list.
constexpr int kPlainImages = 5;

bool StillOnBoard(const BubbleObj* b) {
    return !b->isRemove && !b->isFall;
}

eng::Task Splash(BubbleObj* self, int type, float wait) {
    co_await eng::Wait(wait);
    if (StillOnBoard(self)) self->PlayRanse(type);
}

// The key is taken by value because Ranse, whose local it is, has returned by the time the wait
// ends.
eng::Task Dye(BubbleObj* self, std::string key, float wait) {
    co_await eng::Wait(wait);
    if (!StillOnBoard(self)) co_return;
    self->PlayRemoveCloud();
    self->ChangeTo(key, false);
}

}  // namespace

std::vector<Cell> DyeSpread::OuterCells(int row, int col) {
    std::vector<Cell> out;
    // Two rows away has the same parity, so the diagonal shifts by one column: (4, 3) gives (4,
    // 1), (4, 5), (2, 2), (2, 4), (6, 2) and (6, 4).
    for (const Cell& c : {Cell{row, col - 2}, Cell{row, col + 2}, Cell{row - 2, col - 1},
                          Cell{row - 2, col + 1}, Cell{row + 2, col - 1}, Cell{row + 2, col + 1}}) {
        if (BubbleSpawner::IsValidPos(c.row, c.col)) out.push_back(c);
    }
    return out;
}

bool DyeSpread::Dyeable(const BubbleObj* b) {
    if (!b || b->isRemove || !BubbleObjKinds::IsColourType(b->mType)) return false;
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(b->mBubbleData.key);
    return k && k->img >= 1 && k->img <= kPlainImages;
}

void BubbleObj::Ranse(const std::string& changeKey) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    std::string key = changeKey;
    // Any other key is replaced by a random one from the board; without a board nothing changes at
    // all.
    if (!ObstacleFx::IsPlainKey(key)) {
        if (!board) return;
        key = board->GetBubbleRandomKey();
    }
    ChangeTo(key, false);
    // A dyed dye ball is a plain bubble from now on.
    Kill(fx_ganran_dye_obj);
    if (board) {
        // Read after ChangeTo and copied, so later changes to this bubble do not alter the
        // splashes.
        const int type = mType;
        auto schedule = [&](const Cell& c, float splash, float change) {
            BubbleObj* n = board->GetBubble(c.row, c.col);
            // Also covers cells without a bubble, as Dyeable rejects null.
            if (!DyeSpread::Dyeable(n)) return;
            // Each step belongs to the bubble it changes: a bubble gone by then is left out.
            n->StartCoroutine(Splash(n, type, splash));
            n->StartCoroutine(Dye(n, key, change));
        };
        const int row = mBubbleData.row, col = mBubbleData.col;
        for (const Cell& c : BubbleSpawner::GetAround(row, col))
            schedule(c, ObstacleFx::kDyeSplashNear, ObstacleFx::kDyeChangeNear);
        for (const Cell& c : DyeSpread::OuterCells(row, col))
            schedule(c, ObstacleFx::kDyeSplashFar, ObstacleFx::kDyeChangeFar);
    }
    PlayRanseRemove();
}

void BubbleObj::PlayRanse(int type) {
    if (!BubbleObjKinds::IsColourType(type)) return;
    // Types start at 1 and the array at 0, so type 3 uses entry 2; the check above keeps type 0
    // from indexing -1.
    PlayFX(ObstacleFx::fx_ranse_ball[type - 1], ObstacleFx::kRanseSeconds, false);
}

void BubbleObj::PlayRanseRemove() {
    if (!BubbleObjKinds::IsColourType(mType)) return;
    PlayFX(ObstacleFx::fx_ranse_remove[mType - 1], ObstacleFx::kRanseSeconds, false);
}

}  // namespace hexpop
